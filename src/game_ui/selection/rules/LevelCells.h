#pragma once

#include "base/Geometry.h"

namespace game_ui::selection {

enum class CellState { Passed, Next, Ahead };

/// How far the player has come in one package.
struct PackageProgress {
    /// The levels that a trial allows.
    static constexpr int kTrialLevels = 5;

    int levels = 0;
    int passed = 0;
    /// The highest passed index; -1 for none.
    int lastPassed = -1;
    bool onTrial = false;

    CellState stateOf(int level, bool isPassed) const;
    bool canPlay(int level) const;
    /// The last cell shows the medal to be won in place of its number.
    bool showsMedal(int level) const { return level == levels - 1 && passed != levels; }
};

/// Where the cells of a package lie in their scrolling list, five to a row.
struct LevelCells {
    int levels = 0;
    Size view;

    float contentHeight() const;
    Vec2 centre(int level) const;
    /// `scroll` is the y of the content's bottom edge.
    bool isInView(int level, float scroll) const;
    /// The scroll position that shows the level after `lastPassed`.
    float scrollFor(int lastPassed) const;
};

}  // namespace game_ui::selection
