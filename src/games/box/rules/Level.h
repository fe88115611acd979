#pragma once

#include <string_view>
#include <vector>

#include "base/Result.h"

namespace box {

inline constexpr int kLeastSide = 2;
inline constexpr int kMostSide = 10;
inline constexpr int kKinds = 5;

/// A box of a kind from 1 to kKinds in a cell. A cell is row × columns + column; row 0 is the floor.
struct Box {
    int cell = 0;
    int kind = 1;

    bool operator==(const Box&) const = default;
};

/// One move of the answer: the box in `from` goes to the neighbouring cell `to`, swapping with a box there or
/// sliding sideways into the gap.
struct Step {
    int from = 0;
    int to = 0;

    bool operator==(const Step&) const = default;
};

/// The four texts of a level row after its id.
struct LevelRow {
    std::string_view size;
    std::string_view boxes;
    std::string_view kinds;
    std::string_view solution;
};

struct Level {
    int columns = 0;
    int rows = 0;
    /// In the order of the row, which is the order in which runs are looked for.
    std::vector<Box> boxes;
    /// Its length is the allowance of moves.
    std::vector<Step> solution;

    /// Fails with the reason when the row is not a board that its answer clears in exactly its length.
    static Result<Level> parse(const LevelRow& row);

    int limit() const { return static_cast<int>(solution.size()); }
    int cells() const { return columns * rows; }
};

}  // namespace box
