#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/Random.h"
#include "frame/PuzzleCore.h"
#include "frame/rules/LessonSteps.h"
#include "frame/skin/WoodGround.h"
#include "games/bridge/rules/Puzzle.h"

namespace engine {
class Canvas;
class Label;
class Sprite;
}  // namespace engine

/// The screen of Bridge: drag from an island towards a neighbour to lay a bridge, tap a bridge to take one away,
/// until every island has its number of bridges and all are joined. It turns touches into moves of a bridge::Puzzle.
///
/// The probe names "island/N" and "line/N" (a line's middle), and counts the marks "hint" (hinted lines), "bridge"
/// (the bars drawn), "above" and "less" (the two messages), "preview" and "wood".
class BridgeLayer : public frame::PuzzleCore {
public:
    BridgeLayer();

    std::vector<frame::ProbeStroke> solvingStrokes() const override;
    std::optional<Vec2> whereIs(std::string_view thing) const override;
    int marksShown(std::string_view kind) const override;

    const bridge::Puzzle& puzzle() const { return *m_puzzle; }
    /// The middle of an island, and of the gap that a line spans, in this node's space.
    Vec2 centreOf(int island) const;
    Vec2 lineCentre(int line) const;

protected:
    Status load() override;
    void build() override;
    void show() override;
    bool solved() const override { return m_puzzle->solved(); }
    std::optional<int> nextHint() const override { return m_puzzle->nextHint(m_random); }
    void layHint(int hint) override;
    std::vector<int> hints() const override { return m_puzzle->hints(); }
    bool undo() override { return false; }
    std::string position() const override { return m_puzzle->savePosition(); }
    Status restore(std::string_view text) override { return m_puzzle->restorePosition(text); }
    void endMove() override;
    bool isMoving() const override { return m_selected >= 0; }
    void celebrate() override;

    void refreshSkin() override;
    void tutorial() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    void buildPlates();
    void buildIslands();
    void buildMessages();
    void showWood();
    /// Raises the lesson's words clear of the board's rim.
    void liftLessonLine();
    void showIsland(int island);
    void drawBridges();
    void showPreview(Vec2 to);
    void hidePreview();
    std::optional<int> islandAt(Vec2 point) const;
    std::optional<int> lineAt(Vec2 point) const;
    bool tapLine(int line);
    /// Whether the lesson lets a drag start on that island now.
    bool lessonAllowsDrag(int island);
    /// The step that the hand shows: the first not yet made.
    const bridge::LessonStep* lessonStep() const;
    /// Makes the step left that `fits`; false, and nothing is made, when none does.
    bool takeLessonStep(const std::function<bool(const bridge::LessonStep&)>& fits);

    std::optional<bridge::Level> m_board;
    std::optional<bridge::Puzzle> m_puzzle;
    std::optional<bridge::Board> m_geometry;
    std::optional<bridge::Lesson> m_lesson;
    /// Which of the lesson's steps the player has made, in whatever order.
    frame::LessonSteps m_lessonSteps;
    mutable Random m_random;
    /// The bottom left of the board's square, and where the cell of row 0 and column 0 is placed within it.
    Vec2 m_boardOrigin;
    Vec2 m_origin;
    bool m_viewBuilt = false;
    bool m_nudged = false;

    int m_selected = -1;
    bridge::Direction m_direction = bridge::Direction::None;

    engine::Sprite* m_outerPlate = nullptr;
    engine::Sprite* m_innerPlate = nullptr;
    frame::WoodGround m_wood;
    engine::Canvas* m_bridges = nullptr;
    engine::Sprite* m_previewHead = nullptr;
    engine::Sprite* m_previewBody = nullptr;
    std::vector<engine::Sprite*> m_islands;
    std::vector<engine::Label*> m_numbers;
    engine::Label* m_above = nullptr;
    engine::Label* m_less = nullptr;
};
