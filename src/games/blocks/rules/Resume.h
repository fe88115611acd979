#pragma once

#include <string>
#include <string_view>

#include "games/blocks/rules/Layout.h"

namespace blocks {

/// "x^y^scale" for each tile, joined by "^"; with two layers each has a fourth field, 1 where it is translucent.
/// "|" and the id of each hinted piece follow.
std::string savePosition(const Puzzle& puzzle, const Layout& layout);

/// Fails unless every piece is whole, in the tray or legally placed, and the level still unsolved.
Result<Puzzle> restorePosition(std::string_view text, const Layout& layout);

}  // namespace blocks
