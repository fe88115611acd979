/*
 * Derives a level cell's state, place and scroll position from plain numbers: level indices count
 * from 0, and y grows upwards from the content's bottom edge.
 */
#include "game_ui/selection/rules/LevelCells.h"

#include <algorithm>

namespace game_ui::selection {
namespace {

constexpr int kColumns = 5;
constexpr float kPitch = 196;
constexpr float kTopMargin = 31;
constexpr float kFirstRowCentre = 128;
/// The last index of the rows that need no scrolling.
constexpr int kLastUnscrolled = 29;

}  // namespace

CellState PackageProgress::stateOf(int level, bool isPassed) const {
    if (isPassed) return CellState::Passed;
    // With five levels passed on trial, no cell is `Next`.
    const bool trialOver = onTrial && passed == kTrialLevels;
    return level == lastPassed + 1 && !trialOver ? CellState::Next : CellState::Ahead;
}

bool PackageProgress::canPlay(int level) const {
    return level <= passed && !(onTrial && level >= kTrialLevels);
}

float LevelCells::contentHeight() const {
    return std::max((levels + kColumns - 1) / kColumns * kPitch + kTopMargin, view.height);
}

Vec2 LevelCells::centre(int level) const {
    // The integer half of five is 2, so columns run from -2 to 2: level 7 is centred in the second
    // row.
    return {view.width / 2 + (level % kColumns - kColumns / 2) * kPitch,
            contentHeight() - kFirstRowCentre - level / kColumns * kPitch};
}

bool LevelCells::isInView(int level, float scroll) const {
    const float y = centre(level).y + scroll;
    return y + kPitch / 2 >= 0 && y - kPitch / 2 <= view.height;
}

float LevelCells::scrollFor(int lastPassed) const {
    // A `lastPassed` of 33 scrolls one row and 34 two, because level 35 starts a new row.
    const int rows = lastPassed > kLastUnscrolled ? (lastPassed - kLastUnscrolled) / kColumns + 1 : 0;
    return std::min(view.height - contentHeight() + rows * kPitch, 0.f);
}

}  // namespace game_ui::selection
