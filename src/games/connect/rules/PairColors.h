#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "base/Color.h"
#include "games/connect/rules/Level.h"

namespace flow {

/// The colour of each pair by its place in the level row, the same in every theme. The first twelve can all be told
/// apart from each other; of the rest, a few look like one of the others and must not lie near it.
std::span<const Color> pairColors(BoardKind kind);

/// The pairs whose paths in the answer touch or lie close, a node of one no more than two steps from a node of the
/// other, as pairs of colours, the lower first.
std::vector<std::pair<Colour, Colour>> neighbouringPairs(const Level& level);

/// Whether every two neighbouring pairs have colours that can be told apart, also by those who see fewer colours.
bool coloursTellApart(const Level& level);

/// A new order of the pairs, giving for each place the pair that moves there, in which neighbouring pairs can be told
/// apart: the order they have if it will do, else the one closest to it. None when there is no such order.
std::optional<std::vector<Colour>> pairOrder(const Level& level);

}  // namespace flow
