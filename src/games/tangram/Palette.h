#pragma once

#include <vector>

#include "base/Color.h"
#include "games/tangram/rules/Picture.h"

namespace tangram {

/// The sixteen piece colours, round the colour wheel.
Color paletteColour(int index);

/// A colour for each piece of the picture, so that pieces that meet along an edge at home differ clearly: each takes
/// the colour farthest round the wheel from those of its neighbours, and a colour of its own while there are some.
std::vector<Color> pieceColours(const Level& level);

}  // namespace tangram
