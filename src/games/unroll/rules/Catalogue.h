#pragma once

#include <string_view>

namespace unroll {

/// What the package rows and the level generator both hold true of the track game's levels.
struct Catalogue {
    /// Classic level 0 is the lesson; the extension's level 0 is played without it.
    static constexpr int kLessonLevel = 0;
    static constexpr int kClassicPackages = 5;
    static constexpr std::string_view kClassicFile = "data/UnrollData.csv";
    /// Read by the one extension package, whose ids start at 0.
    static constexpr std::string_view kExtensionFile = "data/expand/UnrollEXData.csv";
    static constexpr int kExtensionLevels = 150;
};

}  // namespace unroll
