#pragma once

#include <optional>
#include <vector>

#include "frame/PuzzleCore.h"
#include "frame/rules/BoardGrid.h"
#include "frame/skin/WoodGround.h"
#include "games/fill/rules/Puzzle.h"

namespace engine {
class Canvas;
class Sprite;
}  // namespace engine

/// The screen of Fill: draw one stroke from the first dot through every dot of the grid, twice over each bridge, and
/// on from a jump cell's partner. It turns touches into touches of a fill::Puzzle and shows its stroke.
///
/// The probe names "cell/N" and counts the marks "hint" (1 once the hint has drawn the answer), "visited" (dots on the
/// stroke), "segment" (pieces of the stroke shown) and "wood".
class FillLayer : public frame::PuzzleCore {
public:
    FillLayer();

    std::vector<frame::ProbeStroke> solvingStrokes() const override;
    std::optional<Vec2> whereIs(std::string_view thing) const override;
    int marksShown(std::string_view kind) const override;

    const fill::Puzzle& puzzle() const { return *m_puzzle; }
    Vec2 centreOf(int cell) const;
    /// The board's own square, on which the wood theme lays its ground: a small board fills the level-complete
    /// card's picture rather than standing small in the free square.
    Rect pictureArea() const override;

protected:
    Status load() override;
    void build() override;
    void show() override;
    bool solved() const override { return m_puzzle->solved(); }
    std::optional<int> nextHint() const override;
    void layHint(int hint) override;
    std::vector<int> hints() const override;
    bool undo() override { return false; }
    std::string position() const override { return m_puzzle->savePosition(); }
    Status restore(std::string_view text) override { return m_puzzle->restorePosition(text); }
    void endMove() override { m_touching = false; }
    bool isMoving() const override { return m_touching; }
    void hinted() override;
    void celebrate() override;

    void refreshSkin() override;
    void tutorial() override;
    void closeTutorial() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    frame::BoardGrid grid() const;
    void buildCells();
    void showWood();
    void paintCell(int cell);
    void drawStroke();
    /// False when the stroke does not take the cell.
    bool touchCell(int cell);
    /// The line above the board says what the cells that this level is the first of its table to hold do.
    void tellOfNewCells();
    /// The lesson's line: what the new cells do, or to follow the hand when there are none.
    void showTip();

    std::optional<fill::Level> m_board;
    std::optional<fill::Puzzle> m_puzzle;
    std::optional<fill::LessonPath> m_path;
    Vec2 m_origin;
    bool m_viewBuilt = false;
    /// The finger left the lesson's path during this touch.
    bool m_offPath = false;
    bool m_touching = false;
    bool m_hinted = false;
    /// The text keys of the lines for the kinds of cell new on this level, bridges first.
    std::vector<std::string> m_kindTips;

    engine::Sprite* m_headMarker = nullptr;
    frame::WoodGround m_wood;
    engine::Canvas* m_crosses = nullptr;
    engine::Canvas* m_stroke = nullptr;
    std::vector<engine::Sprite*> m_dots;
    std::vector<engine::Sprite*> m_rings;
    std::vector<engine::Sprite*> m_holes;
    std::vector<engine::Sprite*> m_discs;
};
