#pragma once

#include <array>

#include "base/Geometry.h"
#include "games/blocks/rules/Lattice.h"

namespace blocks {

enum class BoardKind { Square, Hexagon, Triangle, TwoLayer };

/// The two arrangements of the tray.
enum class TrayKind {
    Low,   ///< Up to 16 pieces. The padded box of a piece starts from its anchor and ends when it leaves the tray.
    High,  ///< Up to 9. The box is wider, starts from the piece's first cell and follows it onto the board.
};

/// All that differs in play between the boards.
struct BoardRules {
    Lattice lattice = Lattice::Square;
    /// How many pieces must cover each cell.
    int layers = 1;
    int maxPieces = 16;
    /// The box around one cell.
    Size cellSize{100, 100};
    /// How far to the left of a place, or below it, a piece still snaps, in cells. The other ways it is half a cell.
    float snapShortfall = 0.5f;
    TrayKind tray = TrayKind::Low;
};

inline constexpr std::array<BoardRules, 4> kBoardRules{{
    {},
    {.lattice = Lattice::Hexagon,
     .maxPieces = 9,
     .cellSize = {100, 87},
     .snapShortfall = 0.25f,
     .tray = TrayKind::High},
    {.lattice = Lattice::Triangle,
     .maxPieces = 9,
     .cellSize = {88.2f, 76.5f},
     .snapShortfall = 0.25f,
     .tray = TrayKind::High},
    {.layers = 2},
}};

constexpr const BoardRules& rulesOf(BoardKind kind) {
    return kBoardRules[static_cast<std::size_t>(kind)];
}

}  // namespace blocks
