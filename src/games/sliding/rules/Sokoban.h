#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"

// Boxes to push onto goals. Rows count from the bottom and a cell is row × columns + column.

namespace sliding {

enum class Direction { Up, Down, Left, Right };

/// 'u', 'd', 'l' or 'r', in either case; false for any other letter.
bool directionOfLetter(char letter, Direction& direction);
char letterOf(Direction direction);

/// The columns of a level row after its id.
struct SokobanRow {
    std::string_view size;   ///< Columns^rows.
    std::string_view cells;  ///< A kind for each cell: 1 floor, 0 or 9 none.
    std::string_view boxes;
    std::string_view goals;
    int hero = 0;
    std::string_view solution;  ///< Lower-case u, d, l and r.
};

/// A checked level. Floor that the hero cannot reach is dropped, as it can never matter.
struct SokobanLevel {
    int columns = 0;
    int rows = 0;
    std::vector<bool> floor;
    std::vector<bool> goal;
    std::vector<int> boxes;
    int hero = 0;
    std::string solution;

    /// Fails with the reason when the row does not describe a playable board.
    static Result<SokobanLevel> parse(const SokobanRow& row);

    int cellCount() const { return columns * rows; }
    int rowOf(int cell) const { return cell / columns; }
    int columnOf(int cell) const { return cell % columns; }
    /// The neighbour in a direction, or -1 off the grid.
    int neighbour(int cell, Direction direction) const;
    bool isFloor(int cell) const { return cell >= 0 && cell < cellCount() && floor[cell]; }
};

/// What one swipe did: nothing, as no floor is there or the crate ahead cannot go; a step; or a push.
enum class MoveKind { Blocked, CrateStuck, Step, Push };

/// Whether the swipe was refused, for either reason.
inline bool isRefused(MoveKind kind) {
    return kind == MoveKind::Blocked || kind == MoveKind::CrateStuck;
}

/// A level in play: the hero, the boxes and the moves that can be taken back.
class Sokoban {
public:
    explicit Sokoban(SokobanLevel level);

    const SokobanLevel& level() const { return m_level; }
    int hero() const { return m_hero; }
    /// In the order of the level's box list; a box keeps its place in it.
    const std::vector<int>& boxes() const { return m_boxes; }
    /// The index of the box on a cell, or -1.
    int boxAt(int cell) const;

    /// Steps the hero, pushing a box ahead when the cell beyond it is free floor.
    MoveKind move(Direction direction);
    /// The box that the last push moved, or -1 after a step or when nothing was done.
    int lastPushedBox() const { return m_lastPushed; }
    /// Takes back the last step or push. False when there is none.
    bool undo();
    bool canUndo() const { return !m_history.empty(); }
    /// Back to the level's start, with nothing to take back.
    void reset();

    bool solved() const;
    /// The hero and every box where the level puts them.
    bool atStart() const;

    /// The board in the usual notation, top row first: '#' no floor, ' ', '.', '$', '*', '@', '+'; each row ends
    /// with "\n" and one more follows the last.
    std::string mapText() const;
    int heroRowFromTop() const { return m_level.rows - 1 - m_level.rowOf(m_hero); }

    /// "id^hero row^hero column" and then "^row^column" for each box.
    std::string resumeText(int id) const;
    /// Takes a resume text whole, or fails and changes nothing. A solved board is refused, since it was not left so.
    Status restore(std::string_view text, int id);

private:
    struct Undo {
        Direction direction;
        int box;  ///< -1 for a step.
    };

    SokobanLevel m_level;
    int m_hero = 0;
    std::vector<int> m_boxes;
    std::vector<Undo> m_history;
    int m_lastPushed = -1;
};

Direction opposite(Direction direction);

}  // namespace sliding
