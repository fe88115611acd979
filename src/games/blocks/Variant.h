#pragma once

#include <string_view>

#include "games/blocks/rules/Level.h"

namespace blocks {

/// All that sets the screen of one board apart from the others. What differs in play is in BoardRules.
struct Variant {
    std::string_view gameName;  ///< For analytics.
    std::string_view table;     ///< For the log.
    Result<Level> (*loadLevel)(int key);
    /// The key in the table for a level id.
    int (*keyOf)(int id) = [](int id) { return id; };
    /// A hint answers how many have been laid; otherwise 1.
    bool countsHints = true;
    /// "Complete" is reported by the tutorial's last step; otherwise by solving level 0, also without the tutorial.
    bool completesByTutorial = false;
    /// What the lesson says to do.
    std::string_view lessonLine = "help_block_1";
};

const Variant& variantOf(BoardKind kind);

}  // namespace blocks
