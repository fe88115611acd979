#pragma once

#include <optional>

#include "games/blocks/rules/Layout.h"

namespace blocks {

/// How a finger takes a piece.
struct Grip {
    PieceId piece = 0;
    /// The cell by which it is held.
    Cell cell;
    /// At full size and above the finger. From here it moves as the finger does.
    Pose carried;
};

/// The piece drawn under the finger, or else the one whose padded box holds it. It may be a hinted one.
std::optional<Grip> gripAt(const Puzzle& puzzle, const Layout& layout, Vec2 finger);

struct Drag {
    Vec2 from{};
    Vec2 to{};
};

/// The move of a finger that carries the piece, or whichever lies on top of its anchor, to that place.
Drag dragFor(const Puzzle& puzzle, const Layout& layout, PieceId piece, Place place);

/// The move that a tutorial's hand shows: from about the middle of the piece in the tray to where the finger lets go
/// for the piece, which rides above it, to land in its place.
Drag lessonFor(const Puzzle& puzzle, const Layout& layout, PieceId piece);

}  // namespace blocks
