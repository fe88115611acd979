#pragma once

#include <string_view>

namespace box {

/// The classic levels that teach, each guiding through its answer. The extension packages teach nothing.
inline constexpr int kLessons = 3;
constexpr bool teaches(int level, bool extension) {
    return !extension && level >= 0 && level < kLessons;
}

/// The classic table, for the seven classic packages.
inline constexpr std::string_view kClassicFile = "BoxData.csv";
/// The extension table, which its two packages read one after the other.
inline constexpr std::string_view kExtensionFile = "expand/BoxEXData.csv";

/// The move allowance of the lessons, in order.
inline constexpr int kLessonMoves[kLessons] = {1, 1, 2};

}  // namespace box
