#pragma once

#include <array>
#include <string_view>

namespace bridge {

/// What the screen, the package rows and the level generator all hold true of Bridge.
struct Catalogue {
    /// The level tables' files under the data folder.
    static constexpr std::string_view kClassicTable = "data/BridgeData.csv";
    static constexpr std::string_view kExtensionTable = "data/expand/BridgeEXData.csv";
    /// The extension packages, in the order in which they follow each other in the table.
    static constexpr std::array<int, 3> kExtensionPackages{0, 1, 2};
    /// The classic levels that teach: a first drag, then a tap that takes a bridge away.
    static constexpr std::array<int, 2> kLessons{0, 2};
    /// The classic level at which the how-to-play page opens by itself, once.
    static constexpr int kHelpOnceAtLevel = 3;
    /// Besides the very first, the classic level of package 0 that shows a skip button.
    static constexpr int kSecondSkipLevel = 2;
};

/// Whether a classic level id is played as a tutorial.
constexpr bool isLesson(int levelId) {
    for (const int lesson : Catalogue::kLessons) {
        if (lesson == levelId) return true;
    }
    return false;
}

}  // namespace bridge
