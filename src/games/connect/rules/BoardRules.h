#pragma once

#include "games/connect/rules/Board.h"

namespace flow {

/// Which way a path goes round the corner when the finger moves diagonally.
enum class Diagonal {
    Ignored,
    VerticalFirst,  ///< Except down and to the left, which goes left first.
    LowerRowFirst,
};

/// The ways in which play differs from board to board. Everything else is the same on all five.
struct BoardRules {
    int maxPairs = 19;
    Diagonal diagonal = Diagonal::Ignored;
    /// A finger that skips cells is followed through the empty ones, or back along its path.
    bool routeSearch = false;
    /// Lifting the finger next to the partner dot joins the pair.
    bool autoJoin = true;
    bool tones = true;
    /// Wiping a path from the dot where it began sounds, too.
    bool cancelToneAtStart = true;
    bool undo = true;
};

constexpr BoardRules rulesOf(BoardKind kind) {
    switch (kind) {
        case BoardKind::Square: return {.diagonal = Diagonal::VerticalFirst, .routeSearch = true};
        case BoardKind::Bridge: return {.diagonal = Diagonal::LowerRowFirst, .cancelToneAtStart = false};
        case BoardKind::Hexagon: return {.maxPairs = 18, .routeSearch = true};
        case BoardKind::Cube: return {.autoJoin = false, .tones = false, .undo = false};
        case BoardKind::Warps: return {.diagonal = Diagonal::VerticalFirst, .undo = false};
    }
    return {};
}

}  // namespace flow
