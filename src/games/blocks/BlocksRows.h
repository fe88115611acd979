#pragma once

namespace frame {
class PuzzleTable;
}

/// Adds the fifteen packages of Blocks.
void addBlocksRows(frame::PuzzleTable& table);
