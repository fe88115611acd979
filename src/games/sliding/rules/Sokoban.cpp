/*
 * Holds the rules of a box-pushing puzzle on a grid whose cells are numbered row by row. parse()
 * checks a level row and reduces its floor to what the hero can reach; a game then starts from
 * that level through reset(). move() and undo() change the hero, the boxes and the history
 * together, so a record always fits the board it is undone on. resumeText() and restore() save and
 * take back the places of the pieces but not the history.
 */
#include "games/sliding/rules/Sokoban.h"

#include <algorithm>
#include <deque>

#include "base/GridCells.h"
#include "base/NumberList.h"

namespace sliding {
namespace {

constexpr int kLargestSide = 64;

/// The floor that a walk from `start` reaches; boxes do not stop it.
std::vector<bool> reachFrom(const SokobanLevel& level, int start) {
    std::vector<bool> seen(level.cellCount(), false);
    std::deque<int> queue{start};
    seen[start] = true;
    while (!queue.empty()) {
        const int cell = queue.front();
        queue.pop_front();
        for (const Direction direction : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
            const int next = level.neighbour(cell, direction);
            if (level.isFloor(next) && !seen[next]) {
                seen[next] = true;
                queue.push_back(next);
            }
        }
    }
    return seen;
}

Result<std::vector<int>> cellsOf(std::string_view text, const char* what, int cellCount) {
    const auto numbers = parseNumbers(text);
    if (!numbers) return fail("{}: {}", what, numbers.error());
    for (const int cell : *numbers) {
        if (cell < 0 || cell >= cellCount) return fail("{}: cell {} is off the grid", what, cell);
    }
    return *numbers;
}

}  // namespace

// Capitals and small letters give the same direction. For an unknown letter the output is left as
// it was.
bool directionOfLetter(char letter, Direction& direction) {
    switch (letter) {
        case 'u':
        case 'U': direction = Direction::Up; return true;
        case 'd':
        case 'D': direction = Direction::Down; return true;
        case 'l':
        case 'L': direction = Direction::Left; return true;
        case 'r':
        case 'R': direction = Direction::Right; return true;
        default: return false;
    }
}

char letterOf(Direction direction) {
    switch (direction) {
        case Direction::Up: return 'u';
        case Direction::Down: return 'd';
        case Direction::Left: return 'l';
        case Direction::Right: return 'r';
    }
    return '?';
}

Direction opposite(Direction direction) {
    switch (direction) {
        case Direction::Up: return Direction::Down;
        case Direction::Down: return Direction::Up;
        case Direction::Left: return Direction::Right;
        case Direction::Right: return Direction::Left;
    }
    return direction;
}

int SokobanLevel::neighbour(int cell, Direction direction) const {
    return cellToward(columns, rows, cell, direction);
}

Result<SokobanLevel> SokobanLevel::parse(const SokobanRow& row) {
    const auto size = readBoardSize(row.size, 3, kLargestSide);
    if (!size) return size.failure();
    SokobanLevel level;
    level.columns = size->columns;
    level.rows = size->rows;
    const auto kinds = parseNumbers(row.cells);
    if (!kinds) return fail("cells: {}", kinds.error());
    if (std::ssize(*kinds) != level.cellCount()) {
        return fail("{} cells for a grid of {}", kinds->size(), level.cellCount());
    }
    level.floor.assign(level.cellCount(), false);
    for (int cell = 0; cell < level.cellCount(); ++cell) {
        const int kind = (*kinds)[cell];
        if (kind != 0 && kind != 1 && kind != 9) return fail("cell {} is of kind {}", cell, kind);
        // Only kind 1 can be walked on; 0 and 9 are accepted and both become non-floor.
        level.floor[cell] = kind == 1;
        const int r = level.rowOf(cell);
        const int c = level.columnOf(cell);
        // With no floor on the edge, a step from a floor cell always lands on the grid.
        // reachFrom(), move() and undo() step from floor cells only.
        if (level.floor[cell] && (r == 0 || c == 0 || r == level.rows - 1 || c == level.columns - 1)) {
            return fail("cell {} is floor on the edge", cell);
        }
    }

    const auto boxes = cellsOf(row.boxes, "boxes", level.cellCount());
    if (!boxes) return boxes.failure();
    const auto goals = cellsOf(row.goals, "goals", level.cellCount());
    if (!goals) return goals.failure();
    if (boxes->empty()) return fail("there is no box");
    // Equal numbers, with no cell given twice in either list, are what let solved() look at the
    // boxes alone: when they all stand on goals, no goal is left empty.
    if (boxes->size() != goals->size()) return fail("{} boxes for {} goals", boxes->size(), goals->size());
    if (row.hero < 0 || row.hero >= level.cellCount() || !level.floor[row.hero]) {
        return fail("the hero is not on the floor");
    }
    level.hero = row.hero;

    // Boxes are not treated as walls because they may be pushed aside. A box or goal out of reach
    // even so could never be played.
    const std::vector<bool> reached = reachFrom(level, level.hero);
    std::vector<bool> taken(level.cellCount(), false);
    // The hero's cell counts as taken, so a box on it fails, while a box that starts on a goal
    // passes.
    taken[level.hero] = true;
    for (const int box : *boxes) {
        if (!level.floor[box]) return fail("box {} is not on the floor", box);
        if (!reached[box]) return fail("box {} cannot be reached", box);
        if (taken[box]) return fail("cell {} holds two pieces", box);
        taken[box] = true;
    }
    level.goal.assign(level.cellCount(), false);
    for (const int goal : *goals) {
        if (!level.floor[goal]) return fail("goal {} is not on the floor", goal);
        if (!reached[goal]) return fail("goal {} cannot be reached", goal);
        if (level.goal[goal]) return fail("goal {} is given twice", goal);
        level.goal[goal] = true;
    }
    for (const char letter : row.solution) {
        if (letter != 'u' && letter != 'd' && letter != 'l' && letter != 'r') {
            return fail("the solution has the letter '{}'", letter);
        }
    }
    // Floor the hero can never reach is dropped, so mapText() draws it as '#' and restore()
    // refuses pieces on it.
    for (int cell = 0; cell < level.cellCount(); ++cell) level.floor[cell] = level.floor[cell] && reached[cell];
    level.boxes = *boxes;
    level.solution = std::string(row.solution);
    return level;
}

Sokoban::Sokoban(SokobanLevel level) : m_level(std::move(level)) {
    reset();
}

void Sokoban::reset() {
    m_hero = m_level.hero;
    m_boxes = m_level.boxes;
    m_history.clear();
    m_lastPushed = -1;
}

// A box keeps its index in m_boxes when it is pushed, which the undo records and m_lastPushed rely
// on.
int Sokoban::boxAt(int cell) const {
    const auto found = std::ranges::find(m_boxes, cell);
    return found == m_boxes.end() ? -1 : static_cast<int>(found - m_boxes.begin());
}

MoveKind Sokoban::move(Direction direction) {
    // Cleared before anything else, so a refused move or a plain step also forgets the last pushed
    // box.
    m_lastPushed = -1;
    const int next = m_level.neighbour(m_hero, direction);
    if (!m_level.isFloor(next)) return MoveKind::Blocked;
    const int box = boxAt(next);
    if (box < 0) {
        m_hero = next;
        m_history.push_back({direction, -1});
        return MoveKind::Step;
    }
    const int beyond = m_level.neighbour(next, direction);
    // Anything but free floor behind the box refuses the push, and nothing is recorded for undo().
    // With 8 columns, a push to the right from cell 17 against a box on 18 needs 19 free, and ends
    // with the hero on 18 and the box on 19.
    if (!m_level.isFloor(beyond) || boxAt(beyond) >= 0) return MoveKind::CrateStuck;
    m_boxes[box] = beyond;
    m_hero = next;
    m_history.push_back({direction, box});
    m_lastPushed = box;
    return MoveKind::Push;
}

bool Sokoban::undo() {
    if (m_history.empty()) return false;
    const Undo last = m_history.back();
    m_history.pop_back();
    const Direction back = opposite(last.direction);
    // The hero stands where the box was before the push, so the box is put there before the hero
    // steps back. With the hero on 18 and the box on 19, the box returns to 18 and then the hero
    // to 17.
    if (last.box >= 0) m_boxes[last.box] = m_hero;
    m_hero = m_level.neighbour(m_hero, back);
    m_lastPushed = -1;
    return true;
}

bool Sokoban::solved() const {
    return std::ranges::all_of(m_boxes, [this](int box) { return m_level.goal[box]; });
}

bool Sokoban::atStart() const {
    // Compares places, not history, so walking back to the start counts. Boxes are compared by
    // index, so two that have changed places do not.
    return m_hero == m_level.hero && m_boxes == m_level.boxes;
}

std::string Sokoban::mapText() const {
    std::string text;
    // Writes the usual Sokoban text symbols with the highest row first, as row 0 is the last line
    // of the map.
    for (int row = m_level.rows - 1; row >= 0; --row) {
        for (int column = 0; column < m_level.columns; ++column) {
            const int cell = row * m_level.columns + column;
            const bool goal = m_level.goal[cell];
            if (!m_level.floor[cell])
                text += '#';
            else if (boxAt(cell) >= 0)
                text += goal ? '*' : '$';
            else if (cell == m_hero)
                text += goal ? '+' : '@';
            else
                text += goal ? '.' : ' ';
        }
        text += '\n';
    }
    text += '\n';
    return text;
}

std::string Sokoban::resumeText(int id) const {
    // Row comes before column, and the hero before the boxes: level 4 with 8 columns, the hero on
    // 17 and one box on 19 gives 4, 2, 1, 2, 3.
    std::vector<int> numbers{id, m_level.rowOf(m_hero), m_level.columnOf(m_hero)};
    for (const int box : m_boxes) {
        numbers.push_back(m_level.rowOf(box));
        numbers.push_back(m_level.columnOf(box));
    }
    return joinNumbers(numbers);
}

Status Sokoban::restore(std::string_view text, int id) {
    const auto numbers = parseNumbers(text);
    if (!numbers) return fail("the resume text: {}", numbers.error());
    // The exact count also keeps the loop below in whole pairs: two boxes make 7 numbers, i takes
    // 1, 3 and 5, and i + 1 stays inside.
    if (numbers->size() != 3 + 2 * m_boxes.size()) return fail("the resume text has {} numbers", numbers->size());
    if ((*numbers)[0] != id) return fail("the resume text is of level {}", (*numbers)[0]);
    std::vector<int> cells;
    for (std::size_t i = 1; i < numbers->size(); i += 2) {
        const int row = (*numbers)[i];
        const int column = (*numbers)[i + 1];
        if (row < 0 || row >= m_level.rows || column < 0 || column >= m_level.columns) {
            return fail("the resume text puts a piece off the grid");
        }
        const int cell = row * m_level.columns + column;
        if (!m_level.floor[cell]) return fail("the resume text puts a piece off the floor");
        // The hero's cell is the first in the list, so this also catches a box placed on the hero.
        if (std::ranges::find(cells, cell) != cells.end()) return fail("the resume text puts two pieces on a cell");
        cells.push_back(cell);
    }
    const std::vector<int> boxes(cells.begin() + 1, cells.end());
    if (std::ranges::all_of(boxes, [this](int box) { return m_level.goal[box]; })) {
        return fail("the resume text holds a solved board");
    }
    // Nothing is assigned until all checks have passed, so a refused text leaves the game
    // unchanged. The history is dropped because its records belong to the position that is being
    // replaced.
    m_hero = cells.front();
    m_boxes = boxes;
    m_history.clear();
    m_lastPushed = -1;
    return {};
}

}  // namespace sliding
