/*
 * Parses chain levels, plays the finger's drag on them, saves and restores a position, and runs
 * the two lessons. The arms in m_arms define a position and m_owner is an index per cell derived
 * from them, so a change of the arms needs reindex() or a matching change of m_owner. A drag runs
 * as press(), drag() for each motion, then lift(), with m_current as its moving end. checkArm()
 * holds the rules for arms read from text and serves both ChainLevel::parse() and
 * Chains::restore(). ChainLesson steers play through the two gates that press() and drag() ask.
 */
#include "games/regions/rules/Chains.h"

#include <algorithm>

#include "base/NumberList.h"

namespace regions {
namespace {

// The longest side that parse() accepts, so a board has at most 100 cells.
constexpr int kLargest = 10;
// Numbers whose indices are equal modulo this count as one shade in shadeOf(), for example 3 and
// 13.
constexpr int kPalette = 10;

bool isVertical(Direction direction) {
    return direction == Direction::Up || direction == Direction::Down;
}

/// Checks one arm: it starts at a number and runs straight through plain cells that nothing else holds.
Status checkArm(const ChainLevel& level, const std::vector<int>& group, std::vector<int>& owner,
                std::vector<std::array<bool, 4>>& directions) {
    const Grid& grid = level.grid;
    if (group.empty()) return fail("an arm is empty");
    const int start = group.front();
    if (!grid.contains(start) || !level.isNumber(start)) return fail("arm start {} is no number", start);
    // A number alone is a valid group without cells, as an answer needs for a number of value 1.
    // It takes up no direction.
    if (group.size() == 1) return {};
    const auto direction = grid.directionTo(start, group[1]);
    if (!direction) return fail("arm {}^{} does not leave its number", start, group[1]);
    const int number = level.numberOfCell[start];
    // `directions` and `owner` are carried from one call to the next, which is how a second arm
    // the same way or a shared cell is noticed. A failed call may leave them half filled, so
    // callers stop at the first failure.
    bool& taken = directions[number][static_cast<int>(*direction)];
    if (taken) return fail("number at {} has two arms one way", start);
    taken = true;
    for (std::size_t i = 1; i < group.size(); ++i) {
        const int cell = group[i];
        // This has to come before the lookups below: a cell equal to a neighbour given by the grid
        // is on the board, so it can index numberOfCell and owner. It also rejects gaps and bends,
        // since the direction is fixed by the first step.
        if (grid.neighbour(group[i - 1], *direction) != cell) return fail("arm from {} is not straight", start);
        if (level.isNumber(cell)) return fail("arm from {} runs over a number", start);
        if (owner[cell] >= 0) return fail("cell {} lies on two arms", cell);
        owner[cell] = number;
    }
    return {};
}

}  // namespace

// Checks run from the outside in: the text, the shape of the board, the numbers, then the answer.
// The answer must cover every plain cell exactly once and give each number its value, which
// pickHint(), layHint() and restore() later rely on.
Result<ChainLevel> ChainLevel::parse(const ChainRow& row) {
    const auto size = parseNumbers(row.size);
    if (!size) return size.failure();
    if (size->size() != 2) return fail("size \"{}\" is not columns^rows", row.size);
    const int side = (*size)[0];
    if (side != (*size)[1]) return fail("a chain board of {}x{} is not square", side, (*size)[1]);
    if (side < 1 || side > kLargest) return fail("side {} is not 1 to {}", side, kLargest);
    const auto values = parseNumbers(row.values);
    if (!values) return values.failure();
    const auto cells = parseNumbers(row.cells);
    if (!cells) return cells.failure();
    const auto answer = parseNumberGroups(row.arms);
    if (!answer) return answer.failure();
    if (values->empty()) return fail("there is no number");
    if (values->size() != cells->size()) return fail("{} values for {} cells", values->size(), cells->size());

    ChainLevel level;
    level.grid = {side, side};
    // Filled in full before any arm is checked, because checkArm() asks isNumber() to tell starts
    // from plain cells.
    level.numberOfCell.assign(level.grid.cellCount(), -1);
    for (std::size_t k = 0; k < cells->size(); ++k) {
        const int cell = (*cells)[k];
        if ((*values)[k] < 1) return fail("number {} is below 1", (*values)[k]);
        if (!level.grid.contains(cell)) return fail("number cell {} is off the board", cell);
        if (level.numberOfCell[cell] >= 0) return fail("cell {} holds two numbers", cell);
        level.numberOfCell[cell] = static_cast<int>(k);
    }
    level.values = *values;
    level.cells = *cells;

    std::vector<int> owner(level.grid.cellCount(), -1);
    std::vector<std::array<bool, 4>> directions(values->size(), {false, false, false, false});
    for (const std::vector<int>& group : *answer) {
        if (const Status arm = checkArm(level, group, owner, directions); !arm) return arm.failure();
    }
    // Each count starts at 1 for the number's own cell, so a number of value 4 needs three arm
    // cells.
    std::vector<int> counts(values->size(), 1);
    for (int cell = 0; cell < level.grid.cellCount(); ++cell) {
        if (level.isNumber(cell)) continue;
        if (owner[cell] < 0) return fail("the arms leave cell {} out", cell);
        ++counts[owner[cell]];
    }
    for (std::size_t k = 0; k < counts.size(); ++k) {
        if (counts[k] != level.values[k])
            return fail("number at {} counts {}, not {}", level.cells[k], counts[k], level.values[k]);
    }
    level.answer = *answer;
    return level;
}

// Keeps a pointer to the level, not a copy. With no arms yet, reindex() gives each number its own
// cell and leaves the plain cells free.
Chains::Chains(const ChainLevel& level)
    : m_level(&level),
      m_arms(level.numberCount()),
      m_order(level.numberCount()),
      m_owner(level.grid.cellCount(), -1),
      m_hinted(level.grid.cellCount(), false) {
    reindex();
}

// The index into a number's four arms for the way from one cell to another, or -1 when the grid
// names no direction between them.
int Chains::directionIndex(int from, int to) const {
    const auto direction = grid().directionTo(from, to);
    return direction ? static_cast<int>(*direction) : -1;
}

// Clears every owner first, so cells that were cut from an arm become free again.
void Chains::reindex() {
    std::fill(m_owner.begin(), m_owner.end(), -1);
    for (int number = 0; number < level().numberCount(); ++number) {
        m_owner[level().cells[number]] = number;
        for (const auto& cells : m_arms[number]) {
            for (const int cell : cells) m_owner[cell] = number;
        }
    }
}

// Arms are stored without their number's cell, so the first cell has to be answered from the
// level. With the arm 7^8^9 the stored cells are 8 and 9: 9 gives 8, 8 gives 7, and the number
// cell 7 gives -1.
int Chains::beforeOf(int cell) const {
    const int number = m_owner[cell];
    if (number < 0 || level().isNumber(cell)) return -1;
    for (const auto& cells : m_arms[number]) {
        const auto at = std::find(cells.begin(), cells.end(), cell);
        if (at == cells.end()) continue;
        return at == cells.begin() ? level().cells[number] : *(at - 1);
    }
    return -1;
}

int Chains::countOf(int number) const {
    int count = 1;
    for (const auto& cells : m_arms[number]) count += static_cast<int>(cells.size());
    return count;
}

// Cover and counts are both needed: a board can be full while one number has too few cells and
// another too many.
bool Chains::solved() const {
    for (int cell = 0; cell < grid().cellCount(); ++cell) {
        if (m_owner[cell] < 0) return false;
    }
    for (int number = 0; number < level().numberCount(); ++number) {
        if (!met(number)) return false;
    }
    return true;
}

void Chains::setGates(Gate press, Gate enter) {
    m_pressGate = std::move(press);
    m_enterGate = std::move(enter);
}

// Keeps the cell itself and drops what lies beyond it. The arm can't become empty this way, so
// m_order stays as it is. Number cells and free cells are left alone.
void Chains::truncateAfter(int cell) {
    const int number = m_owner[cell];
    if (number < 0 || level().isNumber(cell)) return;
    for (auto& cells : m_arms[number]) {
        const auto at = std::find(cells.begin(), cells.end(), cell);
        if (at != cells.end()) cells.erase(at + 1, cells.end());
    }
    reindex();
}

// Drops the cell together with all beyond it, whichever number owns them. On the arm 7^8^9^10,
// cutting at 9 leaves 7^8.
void Chains::cutAt(int cell) {
    const int number = m_owner[cell];
    if (number < 0 || level().isNumber(cell)) return;
    for (int d = 0; d < 4; ++d) {
        auto& cells = m_arms[number][d];
        const auto at = std::find(cells.begin(), cells.end(), cell);
        if (at == cells.end()) continue;
        cells.erase(at, cells.end());
        // m_order lists just the directions that have cells; save() would otherwise write a group
        // with no cell, which restore() rejects.
        if (cells.empty()) std::erase(m_order[number], static_cast<Direction>(d));
    }
    reindex();
}

// Adds one cell at the moving end. The caller must have made the cell free, since its owner is
// overwritten without a look. From a number it opens a new arm; from an arm it goes on only from
// the last cell and straight ahead.
bool Chains::extend(int cell) {
    const int from = *m_current;
    const int d = directionIndex(from, cell);
    if (d < 0) return false;
    const int number = m_owner[from];
    if (level().isNumber(from)) {
        if (!m_arms[number][d].empty()) return false;
        m_arms[number][d].push_back(cell);
        m_order[number].push_back(static_cast<Direction>(d));
    } else {
        // An arm is straight, so the step into its last cell tells which of the four arms it is.
        auto& cells = m_arms[number][directionIndex(beforeOf(from), from)];
        if (cells.empty() || cells.back() != from || directionIndex(beforeOf(from), from) != d) return false;
        cells.push_back(cell);
    }
    // One cell was added and none removed, so setting its owner replaces a full reindex().
    m_owner[cell] = number;
    m_current = cell;
    return true;
}

// Adds up the counts of all numbers of the same shade: if numbers 3 and 13 count 2 and 5, both
// give 7.
int Chains::shadeOf(int number) const {
    int shade = 0;
    for (int other = 0; other < level().numberCount(); ++other) {
        if (other % kPalette == number % kPalette) shade += countOf(other);
    }
    return shade;
}

// Takes a cell from another number's arm. A met number takes nothing, and hinted cells and number
// cells can't be taken.
ChainStep Chains::take(int cell) {
    const int number = m_owner[*m_current];
    if (met(number) || m_hinted[cell] || level().isNumber(cell)) return {};
    // The cut must come first, as it frees the cell for extend(). The other arm also loses
    // everything beyond the cell, since it would no longer hang on its number.
    cutAt(cell);
    if (!extend(cell)) return {};
    return {ChainStep::Kind::Linked, shadeOf(number), cell};
}

// A refused press changes nothing, because every test stands before the first edit. Free cells
// can't start a drag, and hinted cells are locked.
bool Chains::press(int cell) {
    if (!grid().contains(cell) || solved()) return false;
    if (m_pressGate && !m_pressGate(cell)) return false;
    if (m_owner[cell] < 0 || m_hinted[cell]) return false;
    if (!level().isNumber(cell)) truncateAfter(cell);
    // With both locks off, a drag from a number may leave along either axis; on an arm, drag()
    // sets the locks from the arm itself.
    m_current = cell;
    m_lockRow = false;
    m_lockColumn = false;
    return true;
}

ChainStep Chains::drag(std::optional<int> column, std::optional<int> row) {
    if (!m_current || solved()) return {};
    const int from = *m_current;
    const int number = m_owner[from];
    const bool atNumber = level().isNumber(from);
    // On an arm the axis follows from the arm's last step. The locks stay set when the drag is
    // pulled back onto its number, so until the next press it can leave that number only along the
    // same axis.
    if (!atNumber) {
        const bool vertical = isVertical(*grid().directionTo(beforeOf(from), from));
        m_lockColumn = vertical;
        m_lockRow = !vertical;
    }
    // Neighbours in the order of their index: below, left, right, above.
    for (const Direction direction : {Direction::Down, Direction::Left, Direction::Right, Direction::Up}) {
        const auto next = grid().neighbour(from, direction);
        if (!next) continue;
        const int cell = *next;
        const bool vertical = isVertical(direction);
        if (atNumber && level().isNumber(cell)) continue;
        if (!atNumber && vertical != m_lockColumn) continue;
        // A vertical step looks only at the row and a horizontal one only at the column, so the
        // finger may stray sideways. An absent row or column equals no cell's and enters nothing.
        const bool entered = vertical ? row == grid().rowOf(cell) && (atNumber ? !m_lockRow : m_lockColumn)
                                      : column == grid().columnOf(cell) && (atNumber ? !m_lockColumn : m_lockRow);
        if (!entered || (m_enterGate && !m_enterGate(cell))) continue;

        const int owner = m_owner[cell];
        if (owner < 0) {
            // The axis is locked even if the number is met and the link below is refused.
            if (atNumber) {
                m_lockColumn = vertical;
                m_lockRow = !vertical;
            }
            if (met(number) || !extend(cell)) return {};
            return {ChainStep::Kind::Linked, shadeOf(number), cell};
        }
        // Next to its number, an own cell is the first of an arm, so cutting there removes the
        // whole arm. The drag stays on the number.
        if (owner == number && atNumber) {
            cutAt(cell);
            return {ChainStep::Kind::Removed, 0, cell};
        }
        // Pulling back works even when the number is met. Onto the number, the arm's only cell
        // goes, and its direction with it; onto an arm cell, that cell stays as the new end.
        if (owner == number && cell == beforeOf(from)) {
            if (level().isNumber(cell)) {
                cutAt(from);
            } else {
                truncateAfter(cell);
            }
            m_current = cell;
            return {ChainStep::Kind::PulledBack, 0, cell};
        }
        return take(cell);
    }
    return {};
}

// The count is read before the reset, since the number is known only through the drag's last cell.
bool Chains::lift() {
    if (!m_current) return false;
    const bool done = met(m_owner[*m_current]);
    m_current.reset();
    return done;
}

// Comparing owners is enough to find an undrawn arm: a number owns the cells in a straight line
// from it only through its arm that way. Groups without arm cells have nothing to show and are
// skipped.
int Chains::pickHint(Random& random) const {
    std::vector<int> open;
    for (int group = 0; group < std::ssize(level().answer); ++group) {
        const std::vector<int>& cells = level().answer[group];
        if (cells.size() < 2) continue;
        const int number = level().numberOfCell[cells.front()];
        if (std::any_of(cells.begin() + 1, cells.end(), [&](int cell) { return m_owner[cell] != number; })) {
            open.push_back(group);
        }
    }
    return open.empty() ? -1 : random.pick(open);
}

// Replaces the arm in that direction and moves the direction to the end of the order. Owners are
// not touched, so the caller has to call reindex() afterwards.
void Chains::drawArm(int number, const std::vector<int>& cells) {
    if (cells.size() < 2) return;
    const int d = directionIndex(cells[0], cells[1]);
    m_arms[number][d].assign(cells.begin() + 1, cells.end());
    std::erase(m_order[number], static_cast<Direction>(d));
    m_order[number].push_back(static_cast<Direction>(d));
}

void Chains::layHint(int group) {
    m_current.reset();
    const int start = level().answer[group].front();
    const int number = level().numberOfCell[start];
    // Old arms of the number go first, as a wrong one would push its count over the value once the
    // answer is drawn.
    for (auto& cells : m_arms[number]) cells.clear();
    m_order[number].clear();
    reindex();
    // One group stands for all arms of its number, so every answer group with the same start is
    // drawn. Cutting can't harm an earlier hint, because answer arms share no cell.
    for (const std::vector<int>& cells : level().answer) {
        if (cells.front() != start) continue;
        for (std::size_t i = 1; i < cells.size(); ++i) cutAt(cells[i]);
        drawArm(number, cells);
        reindex();
        for (const int cell : cells) m_hinted[cell] = true;
    }
    m_hinted[start] = true;
    m_hints.push_back(group);
}

// Numbers are written by cell, not by index. A number without arms writes nothing, and restore()
// expects the hints last.
std::string Chains::save(int levelId) const {
    std::string text = fmt::format("{}|", levelId);
    for (int cell = 0; cell < grid().cellCount(); ++cell) {
        if (!level().isNumber(cell)) continue;
        const int number = level().numberOfCell[cell];
        for (const Direction direction : m_order[number]) {
            std::vector<int> group{cell};
            const auto& cells = arm(number, direction);
            group.insert(group.end(), cells.begin(), cells.end());
            text += joinNumbers(group) + "|";
        }
    }
    if (!m_hints.empty()) text += "h^" + joinNumbers(m_hints);
    return text;
}

// Builds fresh chains and returns them only if the whole line passes. The order of the groups
// becomes the order of the arms, and a line with the id alone gives an empty board.
Result<Chains> Chains::restore(const ChainLevel& level, int levelId, std::string_view text) {
    const std::size_t bar = text.find('|');
    const auto id = parseNumber(text.substr(0, bar));
    if (!id || *id != levelId) return fail("the line is not of level {}", levelId);
    Chains chains(level);
    std::vector<int> owner(level.grid.cellCount(), -1);
    std::vector<std::array<bool, 4>> directions(level.numberCount(), {false, false, false, false});
    std::string_view rest = bar == std::string_view::npos ? std::string_view{} : text.substr(bar + 1);
    std::vector<int> hints;
    while (!rest.empty()) {
        const std::size_t end = rest.find('|');
        const std::string_view piece = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (piece.empty()) continue;
        if (piece.starts_with("h^")) {
            if (!rest.empty()) return fail("hints stand before arms");
            const auto listed = parseNumbers(piece.substr(2));
            if (!listed) return listed.failure();
            hints = *listed;
            continue;
        }
        const auto group = parseNumbers(piece);
        if (!group) return group.failure();
        if (group->size() < 2) return fail("arm \"{}\" has no cell", piece);
        if (const Status arm = checkArm(level, *group, owner, directions); !arm) return arm.failure();
        const int number = level.numberOfCell[group->front()];
        chains.drawArm(number, *group);
    }
    chains.reindex();
    // A count below the value is an unfinished number and is accepted; one above it can't arise in
    // play, where a met number links no more.
    for (int number = 0; number < level.numberCount(); ++number) {
        if (chains.countOf(number) > level.values[number]) {
            return fail("number at {} counts over {}", level.cells[number], level.values[number]);
        }
    }
    for (const int group : hints) {
        if (group < 0 || group >= std::ssize(level.answer)) return fail("hint {} names no group", group);
        if (std::count(hints.begin(), hints.end(), group) > 1) return fail("hint {} is twice", group);
        const int start = level.answer[group].front();
        // The number's arms must all match the answer. An extra arm needs no test, since the
        // answer alone meets the value and the count check above would have failed.
        for (const std::vector<int>& cells : level.answer) {
            if (cells.front() != start || cells.size() < 2) continue;
            const int number = level.numberOfCell[start];
            const auto& drawn = chains.arm(number, *level.grid.directionTo(cells[0], cells[1]));
            if (!std::equal(drawn.begin(), drawn.end(), cells.begin() + 1, cells.end())) {
                return fail("hinted group {} is not drawn as the answer", group);
            }
            for (const int cell : cells) chains.m_hinted[cell] = true;
        }
        chains.m_hinted[start] = true;
        chains.m_hints.push_back(group);
    }
    if (chains.solved()) return fail("the board is already solved");
    return chains;
}

// Gives a lesson for levels 0 and 1 only. The pull-back path is the first answer number's cell and
// three plain cells above it, such as 2, 7, 12, 17 on a board five wide; if one is missing or a
// number, there is no lesson.
std::optional<ChainLesson> ChainLesson::of(const ChainLevel& level, int levelId) {
    if (level.answer.empty()) return std::nullopt;
    if (levelId == 0) {
        ChainLesson lesson(Kind::DrawArms, level);
        lesson.m_drawn.assign(level.answer.size(), false);
        return lesson;
    }
    if (levelId != 1) return std::nullopt;
    ChainLesson lesson(Kind::PullBack, level);
    lesson.m_drawn.assign(level.answer.size(), false);
    lesson.m_path = {level.answer.front().front()};
    while (lesson.m_path.size() < 4) {
        const auto above = level.grid.neighbour(lesson.m_path.back(), Direction::Up);
        if (!above || level.isNumber(*above)) return std::nullopt;
        lesson.m_path.push_back(*above);
    }
    return lesson;
}

std::vector<int> ChainLesson::handPath() const {
    if (m_over) return {};
    if (m_kind == Kind::DrawArms) return m_level->answer[nextArm()];
    return {m_path.rbegin(), m_path.rend()};
}

int ChainLesson::nextArm() const {
    const auto open = std::ranges::find(m_drawn, false);
    return open == m_drawn.end() ? 0 : static_cast<int>(open - m_drawn.begin());
}

// The number's own cell belongs to each of its groups, so a press on a number passes while one of
// its arms is open and fails once all are drawn.
bool ChainLesson::inOpenArm(int cell, int number) const {
    for (std::size_t group = 0; group < m_drawn.size(); ++group) {
        const auto& cells = m_level->answer[group];
        const int owner = m_level->numberOfCell[cells.front()];
        if (m_drawn[group] || (number >= 0 && owner != number)) continue;
        if (m_kind == Kind::PullBack && owner == pulledNumber()) continue;
        if (std::ranges::count(cells, cell) > 0) return true;
    }
    return false;
}

// Draws the arm with ordinary moves, passing just a row so that only steps up or down can match.
// The pull-back gates refuse a press on this number's cell, so they must not be set yet.
void ChainLesson::begin(Chains& chains) const {
    if (m_kind != Kind::PullBack) return;
    chains.press(m_path.front());
    for (std::size_t i = 1; i < m_path.size(); ++i) chains.drag(std::nullopt, m_level->grid.rowOf(m_path[i]));
    chains.lift();
}

// Both gates point at this lesson and the second also at `chains`, so neither object may move to
// another address while they are set.
void ChainLesson::guard(Chains& chains) {
    // Any arm of the answer not yet drawn may come next; a drag keeps to the arms of the number it started from.
    chains.setGates(
        [this](int cell) {
            if (m_over) return true;
            if (m_kind == Kind::PullBack && cell == m_path.back()) return true;
            return inOpenArm(cell, -1);
        },
        [this, &chains](int cell) {
            if (m_over) return true;
            const std::optional<int> from = chains.current();
            const int number = from ? chains.ownerOf(*from) : -1;
            // The pulled arm may go only one way: onto the cell before its present end.
            if (m_kind == Kind::PullBack && number == pulledNumber())
                return m_path.size() >= 2 && cell == m_path[m_path.size() - 2];
            return inOpenArm(cell, number);
        });
}

bool ChainLesson::lifted(const Chains& chains, int number) {
    if (m_over || (m_kind == Kind::PullBack && number == pulledNumber())) return true;
    bool drew = false;
    for (std::size_t group = 0; group < m_drawn.size(); ++group) {
        if (m_drawn[group]) continue;
        const auto& cells = m_level->answer[group];
        bool drawn = true;
        // Follows the arm cell by cell: 7^8^9 is drawn when 8 comes after 7 and 9 after 8, so an
        // arm that is only partly drawn stays open.
        for (std::size_t i = 1; i < cells.size(); ++i) drawn = drawn && chains.beforeOf(cells[i]) == cells[i - 1];
        if (!drawn) continue;
        m_drawn[group] = true;
        drew = true;
        if (m_kind == Kind::DrawArms) ++m_step;
    }
    if (m_kind == Kind::DrawArms && m_step == std::ssize(m_level->answer)) m_over = true;
    return drew;
}

// Shortens the path only when the cell is the one before its end, so pull backs on other arms
// don't count. Three steps leave the number alone on the path, which ends the lesson and opens the
// gates.
void ChainLesson::pulledBack(int cell) {
    if (m_over || m_kind != Kind::PullBack) return;
    if (m_path.size() >= 2 && cell == m_path[m_path.size() - 2]) m_path.pop_back();
    if (m_path.size() < 2) m_over = true;
}

}  // namespace regions
