#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Geometry.h"
#include "base/Random.h"
#include "games/bridge/rules/Level.h"

namespace bridge {

/// How an island looks: it still wants bridges, it has its number, or it has too many.
enum class IslandState { Open, Complete, Over };

/// The squares of the board in its own units: a 1000 by 1000 square of N by N cells with gaps between them.
struct Board {
    static constexpr float kSide = 1000;

    explicit Board(int side);

    int side = 0;
    float gap = 0;
    float cell = 0;

    /// The bottom left corner of a cell, from the board's bottom left corner.
    Vec2 corner(int row, int column) const;
    Vec2 centre(int row, int column) const { return corner(row, column) + Vec2(cell / 2); }
};

/// What a finger at some point of a drag from an island means.
struct Drag {
    enum class Preview { Hide, Keep, Draw };

    /// The way a bridge goes when the finger lifts now; None adds nothing.
    Direction direction = Direction::None;
    Preview preview = Preview::Hide;
    /// Where the preview reaches when it is drawn, from the island's centre along the drag.
    Vec2 to;
};

/// One step of a lesson: a drag from one island to another, or a tap on a line that takes a bridge away.
struct LessonStep {
    enum class Kind { Drag, Tap };
    Kind kind = Kind::Drag;
    int from = 0;
    int to = 0;
    int line = 0;
};

/// What a lesson lays before it starts, and its steps in order.
struct Lesson {
    struct Laid {
        int line = 0;
        int bridges = 0;
    };
    std::vector<Laid> laid;
    std::vector<LessonStep> steps;
};

/// A Bridge board in play. A drag from an island to a neighbour adds a bridge (a third one takes both away), a tap
/// on a line takes one away, and bridges laid by a hint stay.
class Puzzle {
public:
    /// The level must outlive the puzzle.
    explicit Puzzle(const Level& level);

    const Level& level() const { return *m_level; }
    int bridges(int line) const { return m_counts[line]; }
    bool isHinted(int line) const { return m_hinted[line]; }
    /// Its number less the bridges that touch it; below 0 when it has too many.
    int remaining(int island) const;
    IslandState state(int island) const;

    /// Some island has more bridges than its number.
    bool anyOver() const;
    /// Every island has its number, yet they are not all joined.
    bool apart() const;
    bool solved() const;

    /// One more bridge on a line: none, one, two, then none again. False on a hinted line.
    bool add(int line);
    /// One bridge fewer. False on a hinted line or one without bridges.
    bool takeOne(int line);
    /// Every bridge of a line away. False on a hinted line.
    bool clear(int line);

    /// What a finger at `finger` (board units) means in a drag from `island`. A bridge on the far side that spans
    /// the island stops the drag as soon as the finger passes its middle, however far beyond the neighbour it is.
    Drag drag(const Board& board, int island, Vec2 finger) const;

    /// The hint's id, which names the lines it sets: three of the wrong ones at random, or all of them when fewer
    /// are wrong. None when nothing is wrong.
    std::optional<int> nextHint(Random& random) const;
    /// Takes away every wrong bridge, then sets the lines of the hint in turn, locking those of the solution, until
    /// the board is solved. An id that names no line of the level changes nothing.
    void layHint(int hint);
    /// The hints laid, in order.
    const std::vector<int>& hints() const { return m_hints; }
    /// The lines that a hint sets, in order; empty for an id that the level lacks.
    std::vector<int> linesOf(int hint) const;
    /// A hint of three lines is laid again when the level is played again; one that set the last one or two is not.
    static bool isKeptOnReplay(int hint);
    static int hintOf(const std::vector<int>& lines);

    /// The bridges of every line, "^" between them, then "|" and the lines of each hint.
    std::string savePosition() const;
    /// Reads a saved position all or nothing: a count from 0 to 2 for each line, hinted lines at their solution,
    /// no two bridges crossing, and not solved.
    Status restorePosition(std::string_view text);

    /// Every line at its solution.
    void showAnswer();

private:
    std::optional<int> crossingBeyond(int island, Direction towards) const;

    const Level* m_level;
    std::vector<int> m_counts;
    std::vector<bool> m_hinted;
    std::vector<int> m_hints;
};

/// The lesson of a classic level, if it teaches; its islands are named by their place in the row.
std::optional<Lesson> lessonOf(int levelId, const Level& level);

}  // namespace bridge
