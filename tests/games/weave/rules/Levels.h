#pragma once

#include "games/weave/rules/Puzzle.h"

// Small boards for the tests, each solved by its steps.

namespace weave::fixtures {

/// N = 3: the bottom row pulled over the middle point.
inline Level plainLevel() {
    return *Level::parse(Variant::Plain, {.size = 3, .start = "0^2", .target = "4^0|4^2", .steps = "0^2^4"});
}

/// N = 3: the player's rope along the bottom, its mirror along the top; both pulled over the middle.
inline Level mirrorLevel() {
    return *Level::parse(Variant::Mirror, {.size = 3,
                                           .start = "0^1",
                                           .secondStart = "6^7",
                                           .target = "4^0|4^1",
                                           .secondTarget = "4^6|4^7",
                                           .steps = "0^1^4"});
}

/// N = 4: one rope along the bottom row, one along the top, each pulled over a point of its own.
inline Level twoLevel() {
    return *Level::parse(Variant::Two, {.size = 4,
                                        .start = "0^3",
                                        .secondStart = "12^15",
                                        .target = "5^0|5^3",
                                        .secondTarget = "9^12|9^15",
                                        .steps = "0^3^5",
                                        .secondSteps = "12^15^9"});
}

/// Any start and target, without checking that a step solves it.
inline Level freeLevel(Variant variant, int size, std::vector<Span> first, std::vector<Span> second = {}) {
    Level level;
    level.variant = variant;
    level.size = size;
    level.starts = {first, second};
    level.targets[0] = {{0, size * size - 1}};
    return level;
}

}  // namespace weave::fixtures
