#pragma once

#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"

class Random;

namespace game_ui::selection {

inline constexpr int kFigureCount = 4;
inline constexpr int kStandbyCount = 3;

/// One faint figure on a tile.
struct Decoration {
    Vec2 position;
    float scalePercent = 100;
    float degrees = 0;
};

/// The colours of a tile and of its package list's header. They go by position in the list, not by game.
Color tileColor(int tile);
Color headerColor(int tile);

std::vector<Decoration> tileDecorations(int tile, bool twoColumns);

/// A figure number, 1 to 4, for each tile: the first four all differ, and no later one repeats its predecessor.
std::vector<int> drawFigures(int tiles, Random& random);

/// A number below `count` that is not `last`.
int drawOtherThan(int last, int count, Random& random);

}  // namespace game_ui::selection
