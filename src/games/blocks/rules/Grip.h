#pragma once

#include <optional>

#include "base/Carry.h"
#include "games/blocks/rules/Layout.h"

namespace blocks {

/// How a finger takes a piece.
struct Grip {
    PieceId piece = 0;
    /// The cell by which it is held.
    Cell cell;
    /// How the whole piece, at full size, follows the finger.
    Carry carry;
    /// Where the piece's box lies within its pose at full size.
    Vec2 boxFromCorner{};

    /// The piece at full size as the finger at this point carries it.
    Pose poseAt(Vec2 finger) const { return {carry.boxAt(finger).origin() - boxFromCorner}; }
    /// Where the finger goes to carry the piece to this pose at full size.
    Vec2 fingerFor(const Pose& pose) const { return carry.fingerFor(pose.corner + boxFromCorner); }
};

/// The piece drawn under the finger, or else the one whose padded box holds it, carried within `window`. It may be a
/// hinted one.
std::optional<Grip> gripAt(const Puzzle& puzzle, const Layout& layout, Vec2 finger, const Rect& window);

struct Drag {
    Vec2 from{};
    Vec2 to{};
};

/// The move of a finger that carries the piece, or whichever lies on top of its anchor, to that place.
Drag dragFor(const Puzzle& puzzle, const Layout& layout, PieceId piece, Place place);

/// The move that a tutorial's hand shows: from about the middle of the piece in the tray to where the finger lets go
/// for the piece, which it carries by that point, to land in its place.
Drag lessonFor(const Puzzle& puzzle, const Layout& layout, PieceId piece);

}  // namespace blocks
