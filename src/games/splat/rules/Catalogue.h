#pragma once

namespace splat {

// What the package rows, the screen and the level generator all hold true of the paint maze.

/// The level played as the swipe lesson, in the classic table only.
inline constexpr int kLessonLevelId = 0;

/// The level tables under the data folder: the seven classic packages read the first, the one extension package
/// the second.
inline constexpr char kClassicTable[] = "data/Splat_Data.csv";
inline constexpr char kExtensionTable[] = "data/expand/SplatEXData.csv";

}  // namespace splat
