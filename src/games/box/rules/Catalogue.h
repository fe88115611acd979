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
/// The extension table: its first package reads ids 0 to 149, the second 150 to 299.
inline constexpr std::string_view kExtensionFile = "expand/BoxEXData.csv";
inline constexpr int kExtensionPackageSize = 150;

/// The move allowance of the lessons, in order.
inline constexpr int kLessonMoves[kLessons] = {1, 1, 2};

}  // namespace box
