/*
 * Turns a level row into a checked board and keeps the state of a game played on it.
 * PaintLevel::parse() refuses a row unless its answer regions share out the board with one clue in
 * each, and the rest of the code relies on that without testing it again. Painting holds the
 * colours, the hint locks and a cached mark per clue; the marks are recomputed after the colours
 * change, and solved() and regionComplete() read them. PaintLesson keeps no progress of its own
 * and works out from a Painting where a lesson stands and whether it can still be finished.
 */
#include "games/regions/rules/Painting.h"

#include <algorithm>

#include "base/NumberList.h"
#include "games/regions/rules/Clues.h"

namespace regions {
namespace {

/// What a white cell writes in a saved position.
constexpr int kSavedWhite = 15;

Result<Grid> gridOf(std::string_view size) {
    const auto sides = readBoardSize(size, 1, kLargestSide);
    if (!sides) return sides.failure();
    return Grid{sides->columns, sides->rows};
}

}  // namespace

Result<PaintLevel> PaintLevel::parse(const PaintRow& row) {
    const auto grid = gridOf(row.size);
    if (!grid) return grid.failure();
    const auto cells = parseNumbers(row.clueCells);
    if (!cells) return cells.failure();
    const auto ids = parseNumbers(row.clueIds);
    if (!ids) return ids.failure();
    const auto answer = parseNumberGroups(row.answer);
    if (!answer) return answer.failure();

    if (cells->empty()) return fail("there is no clue");
    // Fifteen clues use colours 0 to 14, so kSavedWhite, 15, can never be mistaken for a clue's
    // colour in a saved line.
    if (cells->size() > kMostClues) return fail("{} clues are more than {}", cells->size(), kMostClues);
    if (cells->size() != ids->size()) return fail("{} clue cells but {} clue ids", cells->size(), ids->size());

    PaintLevel level;
    level.grid = *grid;
    level.clueOfCell.assign(grid->cellCount(), -1);
    for (std::size_t k = 0; k < cells->size(); ++k) {
        const int cell = (*cells)[k];
        const int id = (*ids)[k];
        // This has to come before the lookups below, which index clueOfCell by the cell.
        if (!grid->contains(cell)) return fail("clue cell {} is off the board", cell);
        if (level.clueOfCell[cell] >= 0) return fail("cell {} holds two clues", cell);
        if (!clueKindOf(id)) return fail("clue id {} is no clue", id);
        level.clueOfCell[cell] = static_cast<int>(k);
        level.clues.push_back({cell, id});
    }

    // The answer must cut the board into regions: no cell twice, none left out, one clue in each.
    // As every clue cell is then covered exactly once, there are as many regions as clues, and no
    // entry of regionOfClue stays -1.
    std::vector<bool> covered(grid->cellCount(), false);
    level.regionOfClue.assign(level.clues.size(), -1);
    for (std::size_t r = 0; r < answer->size(); ++r) {
        const std::vector<int>& region = (*answer)[r];
        int clue = -1;
        for (const int cell : region) {
            if (!grid->contains(cell)) return fail("answer cell {} is off the board", cell);
            if (covered[cell]) return fail("answer cell {} lies in two regions", cell);
            covered[cell] = true;
            if (level.clueOfCell[cell] < 0) continue;
            if (clue >= 0) return fail("answer region {} holds two clues", r);
            clue = level.clueOfCell[cell];
        }
        if (clue < 0) return fail("answer region {} holds no clue", r);
        // The shape is tested only now, because the loop above had to find the region's clue and
        // prove its cells to be on the board.
        if (!regionHolds(*grid, region, level.clues[clue].cell, level.clues[clue].id)) {
            return fail("answer region {} does not fit clue {}", r, level.clues[clue].id);
        }
        level.regionOfClue[clue] = static_cast<int>(r);
    }
    if (std::count(covered.begin(), covered.end(), false) > 0) return fail("the answer leaves cells out");
    level.answer = *answer;
    return level;
}

// Each clue cell gets its own colour here and keeps it for good: paint() and layHint() pass over
// clue cells, and restore() refuses a line that shows them otherwise.
Painting::Painting(const PaintLevel& level)
    : m_level(&level),
      m_colours(level.grid.cellCount(), kWhite),
      m_hinted(level.grid.cellCount(), false),
      m_holds(level.clues.size(), false) {
    for (std::size_t k = 0; k < level.clues.size(); ++k) m_colours[level.clues[k].cell] = static_cast<int>(k);
    refreshMarks();
}

bool Painting::allCluesHold() const {
    return std::find(m_holds.begin(), m_holds.end(), false) == m_holds.end();
}

bool Painting::hasWhite() const {
    return std::find(m_colours.begin(), m_colours.end(), kWhite) != m_colours.end();
}

// The bounds test stands first because the later ones index by cell. Clue cells are never white,
// so a drag can start from one until a hint locks it.
bool Painting::canStartAt(int cell) const {
    return grid().contains(cell) && !solved() && !m_hinted[cell] && m_colours[cell] != kWhite;
}

// The colour is not checked, so it must be kWhite or the index of a clue of this level. False
// means either that the cell is locked or that it already had the colour.
bool Painting::paint(int cell, int colour) {
    if (!grid().contains(cell) || level().isClue(cell) || m_hinted[cell]) return false;
    const bool changed = m_colours[cell] != colour;
    m_colours[cell] = colour;
    if (changed) refreshMarks();
    return changed;
}

void Painting::erase(int cell) {
    paint(cell, kWhite);
}

// Plain cells count as -1 in clueOfCell, so the maximum over a region is its one clue: -1, 2, -1
// gives 2. Counting the colour over the whole board catches stray cells: if a region of 3 is fully
// painted but a fourth cell elsewhere has its colour, the count is 4 and the region is not
// complete.
bool Painting::regionComplete(int region) const {
    const std::vector<int>& cells = level().answer[region];
    int clue = -1;
    for (const int cell : cells) clue = std::max(clue, level().clueOfCell[cell]);
    const int inColour = static_cast<int>(std::count(m_colours.begin(), m_colours.end(), clue));
    const bool all = std::all_of(cells.begin(), cells.end(), [&](int cell) { return m_colours[cell] == clue; });
    return all && inColour == static_cast<int>(cells.size()) && m_holds[clue];
}

int Painting::pickHint(Random& random) const {
    std::vector<int> open;
    for (int region = 0; region < static_cast<int>(level().answer.size()); ++region) {
        if (!regionComplete(region)) open.push_back(region);
    }
    return open.empty() ? -1 : random.pick(open);
}

// The region must be a valid index and not yet hinted, since a second call would list it twice and
// restore() refuses such a line.
void Painting::layHint(int region) {
    const std::vector<int>& cells = level().answer[region];
    int clue = -1;
    for (const int cell : cells) clue = std::max(clue, level().clueOfCell[cell]);
    // Strays of this colour outside the region would keep its clue from holding.
    for (int cell = 0; cell < grid().cellCount(); ++cell) {
        if (m_colours[cell] == clue && !level().isClue(cell) && !m_hinted[cell]) m_colours[cell] = kWhite;
    }
    // This may take cells from other colours, so marks of other clues can change too. Answer
    // regions do not overlap, so no cell locked by another hint is repainted.
    for (const int cell : cells) {
        if (!level().isClue(cell)) m_colours[cell] = clue;
        m_hinted[cell] = true;
    }
    m_hints.push_back(region);
    refreshMarks();
}

std::string Painting::save(int levelId) const {
    std::vector<int> numbers{levelId};
    for (const int colour : m_colours) numbers.push_back(colour == kWhite ? kSavedWhite : colour);
    std::string text = joinNumbers(numbers);
    // Hints are saved as region indices, not cells; restore() finds the cells again from the
    // level's answer.
    if (!m_hints.empty()) text += "|h^" + joinNumbers(m_hints);
    return text;
}

Result<Painting> Painting::restore(const PaintLevel& level, int levelId, std::string_view text) {
    // Without a bar, find() gives npos and substr() takes the whole text as numbers.
    const std::size_t bar = text.find('|');
    const auto numbers = parseNumbers(text.substr(0, bar));
    if (!numbers) return numbers.failure();
    if (numbers->empty() || numbers->front() != levelId) return fail("the line is not of level {}", levelId);
    // The level id comes before the colours, hence one number more than there are cells: a board
    // of 4 cells needs 5.
    if (std::ssize(*numbers) != level.grid.cellCount() + 1) {
        return fail("{} colours for {} cells", numbers->size() - 1, level.grid.cellCount());
    }
    Painting painting(level);
    const int clueCount = static_cast<int>(level.clues.size());
    for (int cell = 0; cell < level.grid.cellCount(); ++cell) {
        const int colour = (*numbers)[cell + 1];
        if (colour != kSavedWhite && (colour < 0 || colour >= clueCount)) return fail("no clue has colour {}", colour);
        const int own = level.clueOfCell[cell];
        if (own >= 0 && colour != own) return fail("clue cell {} shows colour {}", cell, colour);
        // The colours are written directly rather than through paint(), so the marks are out of
        // date until refreshMarks() runs below.
        painting.m_colours[cell] = colour == kSavedWhite ? kWhite : colour;
    }
    if (bar != std::string_view::npos) {
        const std::string_view hints = text.substr(bar + 1);
        if (!hints.starts_with("h^")) return fail("\"{}\" is no list of hints", hints);
        const auto regions = parseNumbers(hints.substr(2));
        if (!regions) return regions.failure();
        for (const int region : *regions) {
            if (region < 0 || region >= std::ssize(level.answer)) return fail("hint {} names no region", region);
            if (std::count(regions->begin(), regions->end(), region) > 1) return fail("hint {} is twice", region);
            for (const int cell : level.answer[region]) painting.m_hinted[cell] = true;
            painting.m_hints.push_back(region);
        }
    }
    // The marks must be fresh before the checks that follow, as regionComplete() and solved() both
    // read them.
    painting.refreshMarks();
    for (const int region : painting.m_hints) {
        if (!painting.regionComplete(region)) return fail("hinted region {} is not as in the answer", region);
    }
    if (painting.solved()) return fail("the board is already solved");
    return painting;
}

// Every clue is tested anew, because recolouring one cell can affect both the clue that loses it
// and the clue that gains it. Any code that writes m_colours must call this before the marks are
// read.
void Painting::refreshMarks() {
    for (std::size_t k = 0; k < level().clues.size(); ++k) {
        m_holds[k] = clueHolds(grid(), m_colours, level().clues[k].cell, level().clues[k].id);
    }
}

// The cells are indices on the lesson's own board, so a path must change whenever its level does.
// In level 4 the first path goes 7, 3, 7: the hand enters a side cell and comes back. Its three
// paths together pass over each of the cells 0 to 15.
std::optional<PaintLesson> PaintLesson::of(int levelId) {
    if (levelId == 0) return PaintLesson{{{0, 1}}};
    if (levelId == 4) return PaintLesson{{{2, 6, 7, 3, 7, 11, 15}, {13, 14, 13, 12, 8, 4, 0}, {10, 9, 5, 1}}};
    return std::nullopt;
}

bool PaintLesson::allows(const PaintLevel& level, int step, int cell) {
    if (step < 0 || step >= std::ssize(level.answer)) return false;
    const std::vector<int>& region = level.answer[step];
    return std::find(region.begin(), region.end(), cell) != region.end();
}

// Comparing neighbours in the list is enough: the region contains its clue cell, whose colour is
// fixed, so one shared colour can only be the clue's. Cells of that colour outside the region are
// not looked at.
bool PaintLesson::stepDone(const Painting& painting, int step) {
    const std::vector<int>& region = painting.level().answer[step];
    for (std::size_t i = 1; i < region.size(); ++i) {
        if (painting.colourOf(region[i]) != painting.colourOf(region[i - 1])) return false;
    }
    return true;
}

// Steps follow the order of the answer regions, and each is judged by the mark of the one clue in
// its region, not by whether the region is painted as in the answer.
std::optional<int> PaintLesson::nextStep(const Painting& painting) {
    const PaintLevel& level = painting.level();
    for (int step = 0; step < std::ssize(level.answer); ++step) {
        for (const int cell : level.answer[step]) {
            const int clue = level.clueOfCell[cell];
            if (clue >= 0 && !painting.holds(clue)) return step;
        }
    }
    return std::nullopt;
}

namespace {

/// Paints the white cells from `next` on in every way that keeps each number clue within its count, and answers
/// whether one of them makes every clue hold.
bool paintsToAnAnswer(const PaintLevel& level, std::vector<int>& colours, std::vector<int>& counts, std::size_t next) {
    while (next < colours.size() && colours[next] != kWhite) ++next;
    // No white cell is left. The limit on number clues only cut the search short, so every clue is
    // now tested in full, shape and exact count included.
    if (next == colours.size()) {
        for (const Clue& clue : level.clues) {
            if (!clueHolds(level.grid, colours, clue.cell, clue.id)) return false;
        }
        return true;
    }
    for (int clue = 0; clue < std::ssize(level.clues); ++clue) {
        const std::optional<ClueKind> kind = clueKindOf(level.clues[clue].id);
        // A number clue that has all its cells takes no more: with id 4 and 4 cells painted, its
        // colour is skipped here.
        if (kind && kind->family == Family::Count && counts[clue] >= level.clues[clue].id) continue;
        colours[next] = clue;
        ++counts[clue];
        const bool found = paintsToAnAnswer(level, colours, counts, next + 1);
        // Both changes are undone before the result is looked at, so the shared vectors leave the
        // call as they came, whether or not an answer was found.
        --counts[clue];
        colours[next] = kWhite;
        if (found) return true;
    }
    return false;
}

}  // namespace

// The search works on a copy of the colours, so the painting itself is untouched. Its cost grows
// as clues to the power of white cells: 3 clues and 5 white cells give up to 243 fillings.
bool PaintLesson::completable(const Painting& painting) {
    const PaintLevel& level = painting.level();
    std::vector<int> colours = painting.colours();
    std::vector<int> counts(level.clues.size(), 0);
    for (const int colour : colours) {
        if (colour != kWhite) ++counts[colour];
    }
    // The search only adds cells, so a number clue that already has too many, such as 4 cells for
    // id 3, can never be put right.
    for (int clue = 0; clue < std::ssize(level.clues); ++clue) {
        const std::optional<ClueKind> kind = clueKindOf(level.clues[clue].id);
        if (kind && kind->family == Family::Count && counts[clue] > level.clues[clue].id) return false;
    }
    return paintsToAnAnswer(level, colours, counts, 0);
}

}  // namespace regions
