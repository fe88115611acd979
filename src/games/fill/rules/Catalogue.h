#pragma once

#include <array>
#include <string_view>

namespace fill {

/// What the screen, the package rows and the level generator all hold true of Fill.
struct Catalogue {
    static constexpr std::string_view kClassicTable = "data/FillData.csv";
    static constexpr std::string_view kExtensionTable = "data/expand/FillEXData.csv";
    /// The extension packages, in the order in which they follow each other in the table.
    static constexpr std::array<int, 2> kExtensionPackages{0, 1};
    /// The first level of the first three classic packages teaches: a plain stroke, a bridge, a jump.
    static constexpr std::array<int, 3> kLessons{0, 50, 100};
    /// The classic packages from which levels have bridges, and jumps.
    static constexpr int kFirstBridgePackage = 1;
    static constexpr int kFirstJumpPackage = 2;
};

constexpr bool isLesson(int levelId) {
    for (const int lesson : Catalogue::kLessons) {
        if (lesson == levelId) return true;
    }
    return false;
}

}  // namespace fill
