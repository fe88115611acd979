#pragma once

#include <string>

namespace frame {

struct PuzzleRow;

/// One level of one game.
struct LevelRef {
    /// A game index, which holds only for this run.
    int game = 0;
    int mode = 0;
    int package = 0;
    /// From 0 within the package.
    int index = 0;

    /// The level in play, as the shared state has it.
    static LevelRef current();
    void makeCurrent() const;

    /// The game's logic name, and the text key of its title, which is also its name in analytics.
    std::string gameName() const;
    std::string gameTitle() const;
    /// The package's name in the player's language; empty when it has no record.
    std::string packageName() const;
    /// The number of levels in the package; 0 when it has no record.
    int levelCount() const;
    /// The package's row of the puzzle table, or null.
    const PuzzleRow* row() const;
    bool isPassed() const;
};

}  // namespace frame
