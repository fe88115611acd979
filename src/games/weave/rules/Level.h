#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "games/weave/rules/Cover.h"

namespace weave {

/// One rope, its mirror image that follows every move, or two ropes of which one answers at a time.
enum class Variant { Plain, Mirror, Two };

/// Pull the segment a–b over the peg.
struct Step {
    int a = 0;
    int b = 0;
    int peg = 0;

    bool operator==(const Step&) const = default;
};

/// The texts of a level row after its id; a plain level leaves the second ones empty.
struct LevelRow {
    int size = 0;
    std::string_view start;
    std::string_view secondStart;
    std::string_view target;
    std::string_view secondTarget;
    std::string_view steps;
    std::string_view secondSteps;
};

inline constexpr int kLeastSize = 3;
inline constexpr int kMostSize = 9;

/// A board of size × size grid points, the ropes as they start and the figure to pull them into.
struct Level {
    Variant variant = Variant::Plain;
    int size = 0;
    /// The ropes at the start; a plain level has only the first. The mirror rope is the first reflected.
    std::array<std::vector<Span>, 2> starts;
    /// Together they are the figure; it does not matter under which rope a span is listed.
    std::array<std::vector<Span>, 2> targets;
    /// The answer, for each rope; a mirror level moves only the first.
    std::array<std::vector<Step>, 2> steps;

    /// Fails with the reason when the row does not describe a board that its steps solve.
    static Result<Level> parse(Variant variant, const LevelRow& row);

    int ropeCount() const { return variant == Variant::Plain ? 1 : 2; }
    /// Both targets, the first's spans first.
    std::vector<Span> figure() const;
};

}  // namespace weave
