#pragma once

#include <algorithm>
#include <cstdint>

namespace game_ui::rewards {

/// How far newly solved levels have filled the in-game gift box.
class BoxProgress {
public:
    static constexpr int kLevelsPerBox = 10;
    static constexpr int kCoinsPerBox = 25;

    /// A negative count is 0.
    explicit BoxProgress(int levels) : m_levels(std::max(levels, 0)) {}

    int levels() const { return m_levels; }
    int fullBoxes() const { return m_levels / kLevelsPerBox; }
    /// The levels that the full boxes stand for, or the first box needs.
    int goal() const { return std::max(fullBoxes(), 1) * kLevelsPerBox; }
    float percent() const { return 100.0f * static_cast<float>(std::min(m_levels, kLevelsPerBox)) / kLevelsPerBox; }

    /// What the full boxes pay.
    int coins() const {
        return static_cast<int>(std::min<std::int64_t>(std::int64_t{fullBoxes()} * kCoinsPerBox, INT32_MAX));
    }
    /// The levels that count towards the next box after a claim.
    int leftOver() const { return m_levels % kLevelsPerBox; }

private:
    int m_levels;
};

}  // namespace game_ui::rewards
