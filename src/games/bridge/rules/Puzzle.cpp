/*
 * Plays a Bridge board: it counts the bridges on each line, reads drags, gives hints and saves or
 * restores the position. The state is one count and one lock for each line, indexed as in
 * `Level::lines`, plus the ids of the hints laid. `drag` only tells what a finger means; the count
 * changes when a caller passes the line to `add`, `takeOne` or `clear`, which refuse locked lines.
 * A hint goes from `nextHint` as an id to `layHint`, which unpacks it with `linesOf`. At the end,
 * `lessonOf` describes the two teaching levels.
 */
#include "games/bridge/rules/Puzzle.h"

#include <algorithm>
#include <cmath>

#include "base/NumberList.h"

namespace bridge {
namespace {

/// Seven bits for each line of a hint, one more than its index so that no line reads as none.
constexpr int kHintBase = 128;
// Three digits in base 128 stay below 2097152, so an id fits in an int.
constexpr int kMostHintLines = 3;
/// The finger may stop this far short of the neighbour, in cells, and still reach it.
constexpr float kReachTolerance = 0.125f;

int lessonIsland(const Level& level, int island) {
    return island < std::ssize(level.islands) ? island : -1;
}

}  // namespace

// A gap is a quarter of the width that cells and gaps would share if all were equal, and the cells
// fill the rest. For a side of 3 the gap is 1000 / 5 * 0.25 = 50 and a cell is (1000 - 100) / 3 =
// 300.
Board::Board(int sideIn) : side(sideIn) {
    gap = kSide / static_cast<float>(2 * side - 1) * 0.25f;
    cell = (kSide - gap * static_cast<float>(side - 1)) / static_cast<float>(side);
}

Vec2 Board::corner(int row, int column) const {
    return Vec2(static_cast<float>(column), static_cast<float>(row)) * (cell + gap);
}

Puzzle::Puzzle(const Level& level)
    : m_level(&level), m_counts(level.lines.size(), 0), m_hinted(level.lines.size(), false) {}

int Puzzle::remaining(int island) const {
    int left = m_level->islands[island].number;
    for (int line = 0; line < std::ssize(m_counts); ++line) {
        const Line& each = m_level->lines[line];
        if (each.first == island || each.second == island) left -= m_counts[line];
    }
    return left;
}

IslandState Puzzle::state(int island) const {
    const int left = remaining(island);
    return left > 0 ? IslandState::Open : left == 0 ? IslandState::Complete : IslandState::Over;
}

bool Puzzle::anyOver() const {
    for (int island = 0; island < std::ssize(m_level->islands); ++island) {
        if (remaining(island) < 0) return true;
    }
    return false;
}

namespace {

bool allExact(const Puzzle& puzzle) {
    for (int island = 0; island < std::ssize(puzzle.level().islands); ++island) {
        if (puzzle.remaining(island) != 0) return false;
    }
    return true;
}

// Walks from island 0 over lines that hold a bridge. Islands are marked when queued, not when
// visited, so a loop of bridges cannot count one twice. It needs at least one island;
// `Level::parse` ensures two.
bool joined(const Puzzle& puzzle) {
    const Level& level = puzzle.level();
    std::vector<bool> reached(level.islands.size(), false);
    std::vector<int> waiting{0};
    reached[0] = true;
    int count = 1;
    while (!waiting.empty()) {
        const int island = waiting.back();
        waiting.pop_back();
        for (int line = 0; line < std::ssize(level.lines); ++line) {
            const Line& each = level.lines[line];
            if (puzzle.bridges(line) == 0 || (each.first != island && each.second != island)) continue;
            const int other = each.first == island ? each.second : each.first;
            if (reached[other]) continue;
            reached[other] = true;
            ++count;
            waiting.push_back(other);
        }
    }
    return count == std::ssize(level.islands);
}

}  // namespace

bool Puzzle::apart() const {
    return allExact(*this) && !joined(*this);
}

// The bridges are not compared with the stored answer: any filling that gives each island its
// number and joins them all wins.
bool Puzzle::solved() const {
    return allExact(*this) && joined(*this);
}

// Crossings are not checked here. The caller relies on `drag`, which gives no direction once the
// finger has passed a bridge in the way.
bool Puzzle::add(int line) {
    if (line < 0 || line >= std::ssize(m_counts) || m_hinted[line]) return false;
    m_counts[line] = (m_counts[line] + 1) % 3;
    return true;
}

bool Puzzle::takeOne(int line) {
    if (line < 0 || line >= std::ssize(m_counts) || m_hinted[line] || m_counts[line] == 0) return false;
    --m_counts[line];
    return true;
}

bool Puzzle::clear(int line) {
    if (line < 0 || line >= std::ssize(m_counts) || m_hinted[line]) return false;
    m_counts[line] = 0;
    return true;
}

// Finds the row (for a drag up or down) or column (for one left or right) of the nearest bridge
// that lies across the drag's path, or none.
std::optional<int> Puzzle::crossingBeyond(int island, Direction towards) const {
    const Island& from = m_level->islands[island];
    const bool vertical = towards == Direction::Up || towards == Direction::Down;
    const bool onward = towards == Direction::Up || towards == Direction::Right;
    std::optional<int> nearest;
    for (int line = 0; line < std::ssize(m_counts); ++line) {
        const Line& each = m_level->lines[line];
        // A drag up or down meets only bridges across its column, and one left or right only bridges up and down.
        if (m_counts[line] == 0 || each.vertical == vertical) continue;
        const Island& a = m_level->islands[each.first];
        const Island& b = m_level->islands[each.second];
        const int spanned = vertical ? from.column : from.row;
        const int low = vertical ? a.column : a.row;
        const int high = vertical ? b.column : b.row;
        // A bridge that merely ends in the island's own row or column does not block it.
        if (spanned <= low || spanned >= high) continue;
        const int at = vertical ? a.row : a.column;
        const int here = vertical ? from.row : from.column;
        if (onward ? at <= here : at >= here) continue;
        if (!nearest || (onward ? at < *nearest : at > *nearest)) nearest = at;
    }
    return nearest;
}

Drag Puzzle::drag(const Board& board, int island, Vec2 finger) const {
    const Island& from = m_level->islands[island];
    const Vec2 centre = board.centre(from.row, from.column);
    const Vec2 delta = finger - centre;
    const bool upright = std::abs(delta.x) < std::abs(delta.y);
    const bool across = std::abs(delta.x) > std::abs(delta.y);
    Direction towards = Direction::None;
    if (upright && delta.y > 0) towards = Direction::Up;
    if (upright && delta.y < 0) towards = Direction::Down;
    if (across && delta.x < 0) towards = Direction::Left;
    if (across && delta.x > 0) towards = Direction::Right;
    const int other = m_level->neighbour(island, towards);
    // A finger on the exact diagonal or on the centre leaves `None`, which has no neighbour, so
    // the preview hides.
    if (other < 0) return {};

    const bool vertical = towards == Direction::Up || towards == Direction::Down;
    // This must come before the reach test: a finger at the neighbour has also passed any bridge
    // in between, and would otherwise be given a direction across it.
    if (const std::optional<int> beyond = crossingBeyond(island, towards)) {
        // `beyond` is a row or a column, so it is passed as both and only the coordinate along the
        // drag is read.
        const Vec2 middle = board.centre(*beyond, *beyond);
        const float line = vertical ? middle.y : middle.x;
        const float reached = vertical ? finger.y : finger.x;
        const bool onward = towards == Direction::Up || towards == Direction::Right;
        if (onward ? reached > line : reached < line) return {.preview = Drag::Preview::Keep};
    }
    const Island& to = m_level->islands[other];
    const Vec2 gap = board.corner(to.row, to.column) - board.corner(from.row, from.column);
    // On a board of side 3, the next cell's centre is 350 away and its near edge 200, so the
    // finger must be more than 350 - 150 + 37.5 = 237.5 from the start to lay a bridge.
    const float reach = std::abs(std::abs(vertical ? gap.y : gap.x) - board.cell / 2) + board.cell * kReachTolerance;
    const float along = std::abs(vertical ? delta.y : delta.x);
    if (along > reach) return {.direction = towards, .preview = Drag::Preview::Keep};
    return {.preview = Drag::Preview::Draw, .to = vertical ? Vec2(centre.x, finger.y) : Vec2(finger.x, centre.y)};
}

int Puzzle::hintOf(const std::vector<int>& lines) {
    int hint = 0;
    int place = 1;
    for (const int line : lines) {
        hint += (line + 1) * place;
        place *= kHintBase;
    }
    return hint;
}

std::vector<int> Puzzle::linesOf(int hint) const {
    std::vector<int> lines;
    while (hint > 0) {
        const int line = hint % kHintBase - 1;
        // A digit of 0 gives line -1 and is refused, as are repeated lines and a fourth digit. One
        // bad digit empties the whole list.
        if (line < 0 || line >= std::ssize(m_counts) || std::ranges::count(lines, line) > 0 ||
            std::ssize(lines) == kMostHintLines) {
            return {};
        }
        lines.push_back(line);
        hint /= kHintBase;
    }
    return lines;
}

bool Puzzle::isKeptOnReplay(int hint) {
    // Two lines reach at most 126 + 126 * 128 = 16254, below the 16384 at which a third digit
    // starts.
    return hint >= kHintBase * kHintBase;
}

std::optional<int> Puzzle::nextHint(Random& random) const {
    std::vector<int> wrong;
    for (int line = 0; line < std::ssize(m_counts); ++line) {
        // Too few bridges count as wrong just as too many do. Locked lines stand at their answer,
        // so they are not picked.
        if (m_counts[line] != m_level->lines[line].answer) wrong.push_back(line);
    }
    if (wrong.empty()) return std::nullopt;
    if (wrong.size() < kMostHintLines) return hintOf(wrong);
    std::vector<int> places;
    // Draws again on a repeat. It ends because at least three lines are wrong here.
    while (places.size() < kMostHintLines) {
        const int place = random.below(static_cast<int>(wrong.size()));
        if (std::ranges::count(places, place) == 0) places.push_back(place);
    }
    std::vector<int> picked;
    for (const int place : places) picked.push_back(wrong[place]);
    return hintOf(picked);
}

void Puzzle::layHint(int hint) {
    const std::vector<int> lines = linesOf(hint);
    if (lines.empty()) return;
    m_hints.push_back(hint);
    // Clearing lines that the answer leaves empty comes first, so the bridges set below cannot
    // cross one left by the player. Lines with a wrong count but a nonzero answer stay as they are
    // unless the hint names them.
    for (int line = 0; line < std::ssize(m_counts); ++line) {
        if (m_level->lines[line].answer == 0 && m_counts[line] > 0) clear(line);
    }
    for (const int line : lines) {
        // Once the board is solved, the lines left in the hint are neither set nor locked.
        if (solved()) return;
        const int answer = m_level->lines[line].answer;
        if (answer == 0) {
            clear(line);
            continue;
        }
        m_hinted[line] = false;
        m_counts[line] = answer;
        m_hinted[line] = true;
    }
}

std::string Puzzle::savePosition() const {
    std::string text = joinNumbers(m_counts);
    for (const int hint : m_hints) text += "|" + joinNumbers(linesOf(hint));
    return text;
}

Status Puzzle::restorePosition(std::string_view text) {
    const std::vector<std::string_view> groups = splitFields(text, '|');
    const auto counts = parseNumbers(groups.front());
    if (!counts) return counts.failure();
    if (counts->size() != m_counts.size()) return fail("{} counts for {} lines", counts->size(), m_counts.size());
    // Everything is read into a copy, so a failure at any point leaves the board in play
    // untouched.
    Puzzle saved(*m_level);
    for (int line = 0; line < std::ssize(m_counts); ++line) {
        const int count = (*counts)[line];
        if (count < 0 || count > 2) return fail("{} bridges on line {}", count, line);
        saved.m_counts[line] = count;
    }
    for (std::size_t group = 1; group < groups.size(); ++group) {
        const auto lines = parseNumbers(groups[group]);
        if (!lines) return lines.failure();
        for (const int line : *lines) {
            // The range is checked before `hintOf` packs the lines, as a larger index would spill
            // into the next digit.
            if (line < 0 || line >= std::ssize(m_counts)) return fail("the hint {} names no lines", groups[group]);
        }
        const int hint = lines->empty() || lines->size() > kMostHintLines ? 0 : hintOf(*lines);
        // Unpacking the id must give the same list back, which refuses repeated lines; more than
        // three lines become id 0, which unpacks to nothing.
        if (lines->empty() || linesOf(hint) != *lines) return fail("the hint {} names no lines", groups[group]);
        for (const int line : *lines) {
            const int answer = m_level->lines[line].answer;
            if (answer == 0) continue;
            if (saved.m_counts[line] != answer) return fail("the hinted line {} has moved", line);
            saved.m_hinted[line] = true;
        }
        saved.m_hints.push_back(hint);
    }
    for (int line = 0; line < std::ssize(m_counts); ++line) {
        for (const int other : m_level->crossings[line]) {
            if (saved.m_counts[line] > 0 && saved.m_counts[other] > 0)
                return fail("lines {} and {} cross", line, other);
        }
    }
    if (saved.solved()) return fail("the position is solved");
    *this = std::move(saved);
    return {};
}

// Ignores the locks and leaves them as they are; `Level::parse` uses it to test a solution.
void Puzzle::showAnswer() {
    for (int line = 0; line < std::ssize(m_counts); ++line) m_counts[line] = m_level->lines[line].answer;
}

std::optional<Lesson> lessonOf(int levelId, const Level& level) {
    const auto dragOf = [&](int from, int to) -> std::optional<LessonStep> {
        if (lessonIsland(level, from) < 0 || lessonIsland(level, to) < 0 || !level.lineBetween(from, to)) {
            return std::nullopt;
        }
        // The lessons never drag to the left, where a first player's drag would take nothing.
        if (level.neighbour(from, Direction::Left) == to) return std::nullopt;
        return LessonStep{.kind = LessonStep::Kind::Drag, .from = from, .to = to};
    };
    if (levelId == 0) {
        const auto first = dragOf(0, 1);
        if (!first || level.islands.size() != 2) return std::nullopt;
        return Lesson{{}, {*first}};
    }
    if (levelId == 2) {
        const auto second = dragOf(1, 2);
        const auto joined = level.lineBetween(1, 2);
        if (!second || level.islands.size() != 3 || level.lines.empty() || level.lineBetween(0, 1) != 0) {
            return std::nullopt;
        }
        return Lesson{{{0, 2}, {*joined, 1}}, {{.kind = LessonStep::Kind::Tap, .line = 0}, *second}};
    }
    return std::nullopt;
}

}  // namespace bridge
