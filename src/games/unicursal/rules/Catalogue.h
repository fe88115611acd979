#pragma once

#include <optional>
#include <string_view>

namespace unicursal {

/// What the package rows, the screen and the level generator all hold true of the one-stroke levels.
struct Catalogue {
    /// Level 0 is the lesson.
    static constexpr int kLessonLevel = 0;
    static constexpr std::string_view kFile = "data/UnicursalData.csv";

    /// The levels whose notice brings in a kind of line or point, from then on in the order of play.
    enum class Novelty { DoubleLine, OneWay, Portal, Switch };
    struct Notice {
        int level;
        Novelty novelty;
        std::string_view text;
    };
    static constexpr Notice kNotices[] = {
        {25, Novelty::DoubleLine, "UnicursalNoviceA25"},
        {50, Novelty::OneWay, "UnicursalRegularA1"},
        {75, Novelty::Portal, "UnicursalRegularA25"},
        {100, Novelty::Switch, "UnicursalAdvance1"},
    };

    /// The text key of a level's notice, if it has one.
    static std::optional<std::string_view> noticeOf(int level) {
        for (const Notice& notice : kNotices) {
            if (notice.level == level) return notice.text;
        }
        return std::nullopt;
    }
};

}  // namespace unicursal
