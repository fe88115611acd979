#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "games/box/rules/Board.h"
#include "games/box/rules/Level.h"

namespace box {

/// A level in play: the boxes, the moves used against the allowance, and the guidance through the answer that a
/// lesson gives and that a hint gives from the start again.
class Puzzle {
public:
    explicit Puzzle(Level level);

    const Level& level() const { return m_level; }
    const Board& board() const { return m_board; }
    int movesUsed() const { return m_moves; }
    int limit() const { return m_level.limit(); }
    bool solved() const { return m_board.empty(); }
    /// The allowance is spent and boxes are left, outside any guidance: the level is lost until played again.
    bool lost() const { return !solved() && m_moves >= limit() && !m_guided; }

    /// Whether a touch on the box in `cell` may start a swipe now.
    bool canTouch(int cell) const;
    /// The move that a swipe on the box in `cell` makes now, if it is taken: within the allowance and, when guided,
    /// only the guided step, from either of its two boxes.
    std::optional<Move> swipe(int cell, Direction direction) const;
    /// Plays a move that `swipe` gave, counts it and moves the guidance on.
    Cascade play(const Move& move);

    // Guidance.

    /// Guides from the start, for a lesson.
    void startTutorial();
    /// Puts the boxes back as the level starts and guides through the whole answer. Once per level.
    bool startHint();
    /// Ends the guidance; a hint stays noted.
    void endGuidance() { m_guided = false; }
    bool guided() const { return m_guided; }
    bool hinted() const { return m_hinted; }
    int guideIndex() const { return m_guideIndex; }
    /// The step to show now, if any.
    std::optional<Step> guideStep() const;

    /// The resume payload after the level id: the moves used, then row, column and kind of each box; a hint's
    /// guidance adds "|" and its step.
    std::string resume() const;
    /// Puts a saved payload on the board whole, or fails with the reason and changes nothing. A guided payload must
    /// stand where the answer leads after that many steps.
    Status restore(std::string_view payload);

private:
    Level m_level;
    Board m_board;
    int m_moves = 0;
    bool m_guided = false;
    bool m_hinted = false;
    int m_guideIndex = 0;
};

/// The board after the first `steps` steps of the level's answer.
Board boardAfter(const Level& level, int steps);

}  // namespace box
