#pragma once

#include <vector>

#include "games/connect/rules/Catalogue.h"
#include "games/connect/rules/Gesture.h"
#include "games/connect/rules/Puzzle.h"

namespace flow {

/// One gesture for the player to copy.
struct Lesson {
    int step = 0;  ///< The path of the answer that it draws. One that crosses a warp takes two lessons.
    Gesture gesture;
    Path drawn;  ///< The path so far, once the gesture is made.

    /// Whether it goes on where the lesson before left off.
    bool continues() const { return gesture.front().node != drawn.front(); }
};

/// Leads the player through a level's answer, one gesture at a time.
class Tutorial {
public:
    explicit Tutorial(Puzzle& puzzle);

    bool finished() const { return m_next == m_lessons.size(); }
    /// Whether the lesson in progress fills the board.
    bool isLast() const { return m_next + 1 == m_lessons.size(); }

    /// The lesson in progress. There is none once finished.
    const Lesson& lesson() const { return m_lessons[m_next]; }

    /// Only the place where the lesson begins takes a touch, or its other end when it draws a whole path.
    bool allowsStart(Target touched) const;

    /// After a crossing the warp cells are out of play until the path is finished.
    bool allowsMove(Target target) const { return !target.warpCell || !lesson().continues() || shows(target); }

    /// Judges the stroke just ended: locks it and moves on when it followed the lesson, else erases it.
    bool check();

    /// Frees a path that is only half taught, so that the player can finish it any way.
    void skip();

private:
    bool shows(Target target) const;
    /// Whether the lesson draws a path from dot to dot, which the player may then draw from either end.
    bool drawsWholePath() const;

    Puzzle& m_puzzle;
    std::vector<Lesson> m_lessons;
    std::size_t m_next = 0;
};

}  // namespace flow
