#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"
#include "frame/rules/BoardGrid.h"
#include "frame/skin/WoodGround.h"
#include "games/regions/rules/Painting.h"

namespace engine {
class Canvas;
class Sprite;
}  // namespace engine

namespace regions {

class PaintCell;

/// The fifteen clue colours, handed out to the clues of a level by `PaintBoardView`. An unpainted cell stands apart
/// from each of them in every theme.
inline constexpr Color kCluePalette[] = {
    Color::rgb(255, 144, 0),  Color::rgb(85, 157, 255),  Color::rgb(193, 85, 255), Color::rgb(134, 45, 255),
    Color::rgb(249, 47, 142), Color::rgb(117, 158, 5),   Color::rgb(85, 221, 255), Color::rgb(119, 64, 0),
    Color::rgb(144, 0, 58),   Color::rgb(7, 59, 146),    Color::rgb(224, 56, 56),  Color::rgb(0, 119, 90),
    Color::rgb(212, 214, 27), Color::rgb(116, 102, 144), Color::rgb(7, 135, 154),
};

/// Where the cells of a painting board lie: squares of 125, or 115 and 100 on boards of 9 and 10, centred.
struct PaintGeometry {
    Grid grid;
    float cell = 125;
    Vec2 origin;

    PaintGeometry(const Grid& grid, Size screen);
    /// The cell's lower left corner.
    Vec2 cornerOf(int cell) const;
    Vec2 centreOf(int cell) const;
    /// The cell under a point, if any.
    std::optional<int> cellAt(Vec2 point) const;
    Size boardSize() const { return {cell * grid.columns, cell * grid.rows}; }
    /// The board with its frame, the marks over its top row and the plank that the wood theme lays under it.
    Rect shownArea() const;

private:
    frame::BoardGrid squares() const;
};

/// Draws a painting: the frame and grid, a square for every cell in its colour, the clues and their marks, and stars
/// on hinted cells. It decides nothing.
class PaintBoardView : public engine::Node {
public:
    PaintBoardView(const Painting& painting, const PaintGeometry& geometry);
    bool init();

    /// Brings every cell up to the painting.
    void showPainting();
    /// Takes the colours of the current theme; moves nothing.
    void refreshSkin();
    /// A small hop of the cell that was just painted.
    void bump(int cell);

private:
    void drawLines();

    const Painting& m_painting;
    const PaintGeometry& m_geometry;
    /// The colour in which each clue shows.
    const std::vector<Color> m_colours;
    engine::Canvas* m_lines = nullptr;
    frame::WoodGround m_wood;
    std::vector<PaintCell*> m_cells;
};

}  // namespace regions
