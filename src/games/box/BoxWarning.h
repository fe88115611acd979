#pragma once

namespace box {

/// Opens the warning that the moves are spent.
void raiseNoMovesLeft();

}  // namespace box
