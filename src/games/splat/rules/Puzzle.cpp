/*
 * Plays the paint maze: rollFrom() finds the path of a roll on the unchanging level, and Puzzle
 * applies it to its own copy of the ground and to the ball.
 */
#include "games/splat/rules/Puzzle.h"

#include <algorithm>

namespace splat {

Roll rollFrom(const Level& level, int from, Direction direction) {
    Roll roll{.direction = direction, .path = {}};
    // The bound is tested first, as -1 must not index the cells. Painted cells do not stop the
    // ball.
    for (int next = level.neighbour(from, direction); next >= 0 && level.isFloor(next);
         next = level.neighbour(next, direction)) {
        roll.path.push_back(next);
    }
    return roll;
}

Puzzle::Puzzle(const Level& level) : m_level(&level) {
    restart();
}

void Puzzle::restart() {
    m_ground = m_level->cells;
    m_ball = m_level->start;
    // Rolls paint only cells they enter, so the start needs its paint here.
    m_ground[m_ball] = Ground::Painted;
}

int Puzzle::unpainted() const {
    return static_cast<int>(std::ranges::count(m_ground, Ground::Floor));
}

Roll Puzzle::roll(Direction direction) {
    Roll roll = rollFrom(*m_level, m_ball, direction);
    for (const int cell : roll.path) m_ground[cell] = Ground::Painted;
    // After a bump the path is empty and the ball keeps its cell.
    m_ball = roll.stop(m_ball);
    return roll;
}

std::optional<Direction> Puzzle::answerRoll(int rolls) const {
    if (rolls < 0 || rolls >= std::ssize(m_level->answer)) return std::nullopt;
    return m_level->answer[rolls];
}

std::optional<Direction> Puzzle::lessonSwipe(int step) {
    if (step < 0 || step >= std::ssize(kLessonSwipes)) return std::nullopt;
    return kLessonSwipes[step];
}

}  // namespace splat
