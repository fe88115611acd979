#pragma once

#include "base/Result.h"
#include "games/blocks/rules/Puzzle.h"

class BlocksLayer;
class IGameBase;

namespace drive {

class Driver;

/// Drags a piece to a place, or to the tray.
void movePiece(Driver& driver, const BlocksLayer& screen, blocks::PieceId piece, blocks::Place place);

/// Clears away what lies wrong, and lays the answer in the order of the tray, as the tutorials want it.
Status playBlocks(Driver& driver, IGameBase& puzzle);

}  // namespace drive
