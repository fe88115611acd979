#pragma once

#include "engine/graphics/Sprite.h"
#include "games/pipes/rules/Level.h"

/// One pipe piece on its cell: a node as large as the cell, its bottom left corner on the cell's, with the pipe drawn
/// in the colour of the water it carries.
class PipesItem : public engine::Node {
public:
    PipesItem(const pipes::Piece& piece, int rotation, float cellSize);
    bool init();

    const pipes::Piece& piece() const { return m_piece; }

    /// Turns to a rotation at once.
    void setRotationNow(int rotation);
    /// Turns the short way to a rotation over `seconds`; a half turn goes clockwise.
    void turnTo(int rotation, float seconds);
    int rotation() const { return m_rotation & 3; }
    /// The drawn pipe, which turns about the middle of the cell.
    engine::Node& pipe() const { return *m_pipe; }
    /// Shows a colour id; all three primaries take turns.
    /// A pipe that carries all three primaries starts its cycle from `before`, the mix it showed as the third came.
    void showColour(int colour, int before = pipes::kNoColour);
    int shownColour() const { return m_colour; }
    void refreshSkin();

private:
    pipes::Piece m_piece;
    int m_rotation;
    float m_cellSize;
    int m_colour = -1;
    engine::Sprite* m_pipe = nullptr;
};

/// The colour of a colour id, the same for every theme.
Color pipesColour(int colour);
