#pragma once

#include <string>

#include "games/hue/rules/Puzzle.h"
#include "levels/shared/Family.h"

namespace levels {

/// The two tables of the colour gradient.
Family hueFamily();

namespace gradient {

struct Lab {
    double l = 0, a = 0, b = 0;
};

/// The CIEDE2000 difference of two colours, which follows what the eye tells apart more closely than the distance
/// in CIELAB: about 1 is the least that a trained eye sees side by side, and 2 what most players see on a phone.
double differenceOf(Lab one, Lab other);

/// No two tiles of a board differ by less than this in CIEDE2000: 2 and a margin for ways of reckoning colour that
/// differ in the last digits.
constexpr double kLeastDifference = 2.2;

/// The least CIEDE2000 difference between two tiles of the board.
double leastDifference(const hue::Level& level);

/// The least CIELAB distance between two tiles of the board: how near the hardest pair is to being mistaken.
double leastDistance(const hue::Level& level);

/// The same for boards that are one another turned or mirrored.
std::string identityOf(const hue::Level& level);

/// Two rows and columns and two tiles to move at least, no two tiles nearer than `least` nor differing by less than
/// kLeastDifference, and hints that solve a shuffled board.
Status prove(const hue::Level& level, double least);

}  // namespace gradient
}  // namespace levels
