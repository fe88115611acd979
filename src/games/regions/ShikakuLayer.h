#pragma once

#include <optional>

#include "frame/PuzzleCore.h"
#include "games/regions/rules/Clues.h"
#include "games/regions/rules/Painting.h"
#include "games/regions/view/PaintBoardView.h"

namespace engine {
class Label;
}

/// The region painting screen: a drag from a coloured cell paints every plain cell the finger enters in that colour,
/// and a tap on a painted cell whitens it. It turns touches into moves of a regions::Painting and has a
/// regions::PaintBoardView show them.
class ShikakuLayer : public frame::PuzzleCore {
public:
    ShikakuLayer();

    /// One stroke for each region not yet as in the answer, from its clue through its cells and back over them, so
    /// that the finger never leaves the region. Each stroke's part is its region.
    std::vector<frame::ProbeStroke> solvingStrokes() const override;
    /// "cell/N" is the middle of cell N, counted row by row from the bottom left.
    std::optional<Vec2> whereIs(std::string_view thing) const override;
    /// "hint" counts stars, "fit" the marks of clues that hold, and "unfilled" is 1 while the warning shows.
    int marksShown(std::string_view kind) const override;
    /// The board as it shows, however few its cells: a small board is not lost in the middle of the free square.
    Rect pictureArea() const override;

    const regions::Painting& painting() const { return *m_painting; }
    /// Where a cell's middle lies on this screen.
    Vec2 centreOf(int cell) const { return m_geometry->centreOf(cell); }

protected:
    void refreshSkin() override;
    void tutorial() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    Status load() override;
    void build() override;
    void show() override;
    bool solved() const override { return m_painting->solved(); }
    std::optional<int> nextHint() const override;
    void layHint(int hint) override;
    std::vector<int> hints() const override { return m_painting->hints(); }
    bool undo() override { return false; }
    std::string position() const override;
    Status restore(std::string_view text) override;
    void endMove() override { m_start.reset(); }
    bool isMoving() const override { return m_start.has_value(); }
    void celebrate() override;

private:
    /// Shows "game_flowhit" while every clue holds but a cell is white, and nudges the hint button the first time.
    void showUnfilled();
    /// On the first level that the player meets with a shape's picture on a clue, a line says what it asks.
    void tellOfPictures();

    std::optional<regions::PaintLevel> m_board;
    std::optional<regions::Painting> m_painting;
    std::optional<regions::PaintGeometry> m_geometry;
    std::optional<regions::PaintLesson> m_lesson;
    /// The colours before the stroke in progress, which a lesson puts back when it refuses the stroke.
    std::vector<int> m_before;
    regions::PaintBoardView* m_view = nullptr;
    engine::Label* m_notFilled = nullptr;

    /// The cell on which the drag began, and its colour.
    std::optional<int> m_start;
    int m_brush = regions::kWhite;
    bool m_tapOnly = false;
    bool m_nudged = false;
};
