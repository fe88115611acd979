#pragma once

#include <string_view>

namespace folding {

/// Only the first level teaches: fold right, then down.
inline constexpr int kLessonLevel = 0;
inline constexpr std::string_view kFile = "FoldingBlocks_Data.csv";

}  // namespace folding
