#pragma once

#include <optional>
#include <vector>

#include "games/splat/rules/Level.h"

namespace splat {

/// One roll of the ball: the way it went and the cells it entered, in order. A bump against a wall enters none.
struct Roll {
    Direction direction = Direction::Up;
    std::vector<int> path;

    int stop(int from) const { return path.empty() ? from : path.back(); }
};

/// The swipes that the lesson of level 0 asks for, one a step.
inline constexpr Direction kLessonSwipes[] = {Direction::Up, Direction::Right, Direction::Down, Direction::Left};

/// A maze being painted: the ball rolls until the next cell is a wall and paints every cell that it enters. There is
/// no undo and nothing to resume.
class Puzzle {
public:
    /// The level must outlive the puzzle. The ball stands on the start, which is painted.
    explicit Puzzle(const Level& level);

    const Level& level() const { return *m_level; }
    int ball() const { return m_ball; }
    bool isPainted(int cell) const { return m_ground[cell] == Ground::Painted; }
    int unpainted() const;
    bool solved() const { return unpainted() == 0; }

    /// Rolls the ball that way and paints what it enters; a wall next to the ball leaves all as it was.
    Roll roll(Direction direction);
    /// Back to the board as it was at the start, which the hint does before it plays the answer.
    void restart();

    /// The roll of the answer after `rolls` of its rolls from the start, if any is left.
    std::optional<Direction> answerRoll(int rolls) const;
    /// The swipe that the lesson takes at a step from 0, or none past its last.
    static std::optional<Direction> lessonSwipe(int step);

private:
    const Level* m_level;
    std::vector<Ground> m_ground;
    int m_ball;
};

/// Where the ball stops that way from a cell on a board, and the cells it enters, without painting.
Roll rollFrom(const Level& level, int from, Direction direction);

}  // namespace splat
