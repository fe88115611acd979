#pragma once

#include <stop_token>
#include <string>
#include <vector>

// A best-first search for escape hints, on a board text: `side` rows of `side` letters from the top, '-' for an
// empty cell, a letter for each block and 'X' for the key, which leaves on the right of its row.

namespace sliding {

/// A block's letter and the cells it slides, positive to the right or down the text.
struct SlideAction {
    char letter = '?';
    int distance = 0;
};

/// One position of the search.
class Board {
public:
    Board(std::string text, int side);

    const std::string& text() const { return m_text; }
    int side() const { return m_side; }
    /// The key stands at the right end of its row.
    bool isGoal() const;
    /// The cells of the key's row that other blocks hold, left of the key too; 0 for a goal.
    int priority() const;
    /// Every board one slide away, each with the slide that makes it.
    std::vector<std::pair<Board, SlideAction>> neighbors() const;

private:
    std::string m_text;
    int m_side = 0;
    int m_exitRow = 0;
};

struct SolveLimits {
    int boards = 400'000;  ///< Boards expanded before the search gives up.
};

/// The search, done when it is made.
struct Solve {
    Solve(const Board& start, std::stop_token stop, const SolveLimits& limits = {});

    bool found = false;
    std::vector<SlideAction> actions;  ///< In playing order, the key's slide to the edge last.
    int expanded = 0;
};

}  // namespace sliding
