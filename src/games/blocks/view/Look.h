#pragma once

#include <array>
#include <span>

#include "base/Color.h"
#include "games/blocks/rules/Level.h"

namespace blocks {

/// A stretch of the frame around the board. It is drawn beside each cell that lacks both neighbours.
struct FramePiece {
    Cell missing;
    Cell alsoMissing;
    const char* row;
    /// From the cell's corner to the picture's, on a board of full size.
    float x;
    float y;
};

/// The skin rows and pictures of one lattice.
struct Look {
    /// The board's cells, even and odd.
    std::array<const char*, 2> cellRows;
    const char* previewRow;
    /// The picture of the tutorial's marks.
    const char* markRow;
    const char* bodyRow;
    /// Lie over the body, untinted.
    std::span<const char* const> highlightRows;
    /// Stands in for the pictures of all the rows above but the highlights, where it is set.
    const char* picture = nullptr;

    /// The ground under a cell, which closes the gaps between cells. It has the colour of the frame.
    const char* platePicture;
    const char* plateRow;
    std::span<const FramePiece> frame = {};
};

const Look& lookOf(Lattice lattice);

/// 0 for a piece of the lower layer or of a level with one, 1 for one of the upper layer.
int layerOf(const Level& level, PieceId piece);
/// The same in every theme. With two layers, the pieces of each have the colour of their layer.
Color colorOf(const Level& level, PieceId piece);

}  // namespace blocks
