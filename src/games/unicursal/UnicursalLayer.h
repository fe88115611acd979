#pragma once

#include <optional>
#include <vector>

#include "frame/PuzzleCore.h"
#include "frame/skin/WoodGround.h"
#include "games/unicursal/rules/Puzzle.h"

namespace engine {
class Canvas;
class Label;
class Sprite;
}  // namespace engine

namespace frame {
class UndoTab;
}

class UnicursalPoint;

/// The screen of the one-stroke game: pick a point, then draw from point to point along the lines until every line
/// is used up. Once a stroke has started, a finger anywhere goes on from where it stands. The undo tab on the right
/// takes back one step at a time.
///
/// The probe names each point "point/CELL" and the tab "undo", and counts the marks "hint" (1 while the answer
/// leads), "current" (pulsing points), "notice" and "wood".
class UnicursalLayer : public frame::PuzzleCore {
public:
    UnicursalLayer();

    std::vector<frame::ProbeStroke> solvingStrokes() const override;
    std::optional<Vec2> whereIs(std::string_view thing) const override;
    int marksShown(std::string_view kind) const override;
    void clearBeyondLine() override;
    /// The answer stops leading once the lesson is skipped.
    void closeTutorial() override;

    const unicursal::Puzzle& puzzle() const { return *m_puzzle; }
    /// The middle of a cell, in this node's space.
    Vec2 centreOf(int cell) const;

protected:
    Status load() override;
    void build() override;
    void show() override;
    bool solved() const override { return m_puzzle->solved(); }
    std::optional<int> nextHint() const override;
    void layHint(int hint) override;
    std::vector<int> hints() const override;
    bool undo() override { return m_puzzle->undo(); }
    std::string position() const override { return m_puzzle->savePosition(m_visibleSize); }
    Status restore(std::string_view text) override { return m_puzzle->restorePosition(text); }
    void endMove() override;
    bool isMoving() const override { return m_drawing; }
    void hinted() override;
    void celebrate() override;

    void refreshSkin() override;
    void tutorial() override;
    void update(float seconds) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void buildUndoButton();
    void buildNotice();
    void showWood();
    void drawLines();
    void drawFinger(Vec2 at);
    /// The point whose hit area holds a point of this node's space, the nearest first.
    std::optional<int> pointNear(Vec2 at) const;
    bool startAt(int cell);
    void connectNear(Vec2 at);
    /// After a start or a connection that leaves the stroke nowhere to go.
    void tellDeadEnd();
    void connected(int cell);
    bool undoButtonHolds(Vec2 at) const;
    void releaseUndo(bool taken);

    std::optional<unicursal::Level> m_board;
    std::optional<unicursal::Puzzle> m_puzzle;
    float m_spacing = 0;
    float m_pointSize = 0;
    Vec2 m_origin;
    /// The width and height of the drawing, from its outermost points' middles.
    Vec2 m_extent;

    bool m_drawing = false;
    /// Picks the tone of each new connection.
    int m_connections = 0;
    float m_attentionClock = 0;
    /// Whether the screen was touched since the undo tab last nodded: a board left alone rests.
    bool m_touchedSinceNod = true;

    std::vector<UnicursalPoint*> m_points;
    std::vector<engine::Sprite*> m_arrows;
    engine::Canvas* m_lines = nullptr;
    engine::Canvas* m_finger = nullptr;
    engine::Sprite* m_fingerMark = nullptr;
    frame::UndoTab* m_undoButton = nullptr;
    engine::Label* m_notice = nullptr;
    frame::WoodGround m_wood;
    /// The point whose connection was last refused, so that a finger resting near it is told once.
    int m_refusedAt = -1;
};
