#pragma once

#include <optional>
#include <vector>

#include "frame/PuzzleCore.h"
#include "frame/rules/BoardGrid.h"
#include "frame/skin/WoodGround.h"
#include "games/unroll/rules/Puzzle.h"

class UnrollItem;

namespace engine {
class Sprite;
}

/// The screen of the track game: drag a tile one cell into an empty cell beside it until the track runs from the
/// begin cap to the end cap; then the ball rolls along it, and the level is solved when it arrives.
///
/// The probe names each cell "cell/N" and the ball "ball", and counts the marks "hint" (the pieces of the hinted
/// track), "wood" and "rolling" (1 while the ball runs).
class UnrollLayer : public frame::PuzzleCore {
public:
    UnrollLayer();
    ~UnrollLayer() override;

    std::vector<frame::ProbeStroke> solvingStrokes() const override;
    std::optional<Vec2> whereIs(std::string_view thing) const override;
    int marksShown(std::string_view kind) const override;

    const unroll::Puzzle& puzzle() const { return *m_puzzle; }
    /// The middle of a cell, in this node's space.
    Vec2 centreOf(int cell) const;

protected:
    Status load() override;
    void build() override;
    void show() override;
    bool solved() const override { return m_ballHome; }
    std::optional<int> nextHint() const override;
    void layHint(int hint) override { m_puzzle->layHint(hint); }
    std::vector<int> hints() const override;
    bool undo() override { return m_puzzle->undo(); }
    std::string position() const override { return m_puzzle->savePosition(); }
    Status restore(std::string_view text) override { return m_puzzle->restorePosition(text); }
    void endMove() override;
    bool isMoving() const override { return m_sliding >= 0; }
    void hinted() override;
    void celebrate() override;

    void refreshSkin() override;
    void tutorial() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    frame::BoardGrid grid() const;
    std::optional<int> cellAt(Vec2 point) const;
    Vec2 cornerOf(int cell) const;
    /// The slide that a drag from the held tile's cell asks for, if the rules allow it.
    std::optional<unroll::Move> dragged(Vec2 point) const;
    void slide(unroll::Move move);
    void placeTiles();
    void showHintTrack();
    void clearHint();
    void roll();
    void showWood();

    std::optional<unroll::Level> m_board;
    std::optional<unroll::Puzzle> m_puzzle;
    float m_cellSize = 0;
    Vec2 m_origin;

    std::optional<int> m_heldCell;
    Vec2 m_dragStart;
    /// One slide a touch: the finger must lift before the next.
    bool m_armed = true;
    /// Whether the held tile has leaned where it cannot go in this touch.
    bool m_leaned = false;
    /// The tile whose slide is being drawn, or -1.
    int m_sliding = -1;
    bool m_rolling = false;
    bool m_ballHome = false;

    std::vector<UnrollItem*> m_items;
    std::vector<engine::Sprite*> m_hintMarks;
    engine::Node* m_ground = nullptr;
    frame::WoodGround m_wood;
    engine::Sprite* m_ball = nullptr;
};
