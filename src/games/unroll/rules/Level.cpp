/*
 * Turns the texts of a level row into a checked board and answers which sides a kind of tile
 * joins. Level::parse() reads the kinds, then the track, then the fixed cells, because each check
 * leans on what was read before, and numbers the tiles last. Its checks and trackKind() combine
 * the geometry of neighbour() and sideOf() with the functions on kinds. The texts count cells from
 * 1 and everything after readCells() from 0, so messages add 1 again.
 */
#include "games/unroll/rules/Level.h"

#include <algorithm>
#include <map>

#include "base/GridCells.h"
#include "base/NumberList.h"

namespace unroll {
namespace {

/// Sides reached by kinds 1 to 6, in the order of the kinds.
constexpr Side kJoins[][2] = {
    {Side::Up, Side::Down},  {Side::Left, Side::Right}, {Side::Up, Side::Left},
    {Side::Up, Side::Right}, {Side::Down, Side::Right}, {Side::Down, Side::Left},
};

// Also the guard for kJoins, which has entries for these kinds only and is indexed by kind - 1.
bool isTrackPiece(int kind) {
    return kind >= kind::kUpDown && kind <= kind::kDownLeft;
}

bool isKnown(int kind) {
    return kind == kind::kBlank || isTrackPiece(kind) || isCap(kind) || kind == kind::kEmpty;
}

// Checks each number against 1 to `count` and lowers it by one in place, so on a board of 9 cells
// 1 becomes 0, 9 becomes 8 and 10 fails.
Result<Numbers> readCells(std::string_view text, int count, const char* what) {
    auto numbers = parseNumbers(text);
    if (!numbers) return fail("{}: {}", what, numbers.error());
    for (int& cell : *numbers) {
        if (cell < 1 || cell > count) return fail("{}: cell {} is off the board", what, cell);
        --cell;
    }
    // Duplicates are looked for in a sorted copy, as the order of the numbers matters to the
    // caller: it is the order of the track.
    auto sorted = *numbers;
    std::ranges::sort(sorted);
    if (std::ranges::adjacent_find(sorted) != sorted.end()) return fail("{}: a cell comes twice", what);
    return numbers;
}

}  // namespace

bool isCap(int kind) {
    return kind >= kind::kCapRight && kind <= kind::kCapDown;
}

Side capOpening(int kind) {
    switch (kind) {
        case kind::kCapRight: return Side::Right;
        case kind::kCapUp: return Side::Up;
        case kind::kCapLeft: return Side::Left;
        case kind::kCapDown: return Side::Down;
        default: return Side::None;
    }
}

int capOpeningTo(Side side) {
    switch (side) {
        case Side::Right: return kind::kCapRight;
        case Side::Up: return kind::kCapUp;
        case Side::Left: return kind::kCapLeft;
        case Side::Down: return kind::kCapDown;
        case Side::None: break;
    }
    return kind::kBlank;
}

bool reaches(int kind, Side side) {
    // Must come first: a cap or an empty cell would index far past the end of kJoins.
    if (!isTrackPiece(kind)) return false;
    const auto& ends = kJoins[kind - 1];
    return ends[0] == side || ends[1] == side;
}

// Kind 3 joins Up and Left: entered at Left it gives Up, entered at Down it gives None.
Side exitOf(int kind, Side side) {
    if (!reaches(kind, side)) return Side::None;
    const auto& ends = kJoins[kind - 1];
    return ends[0] == side ? ends[1] : ends[0];
}

// The order of the sides does not matter: Right and Up give kind 4, as do Up and Right. Equal
// sides, or None as one of them, give a blank.
int joining(Side a, Side b) {
    for (int kind = kind::kUpDown; kind <= kind::kDownLeft; ++kind) {
        if (a != b && reaches(kind, a) && reaches(kind, b)) return kind;
    }
    return kind::kBlank;
}

int Level::neighbour(int cell, Side towards) const {
    return cellToward(side, side, cell, towards);
}

// `to` must be a real cell: -1 would match any side that lies on the edge.
Side Level::sideOf(int from, int to) const {
    for (const Side each : kSides) {
        if (neighbour(from, each) == to) return each;
    }
    return Side::None;
}

// `index` must lie on the track. On a board of 3 by 3 with the track 0, 1, 4, place 1 has cell 0
// on its Left and cell 4 above it, so it needs kind 3.
int Level::trackKind(int index) const {
    if (index == 0 || index + 1 == std::ssize(track)) return kinds[track[index]];
    return joining(sideOf(track[index], track[index - 1]), sideOf(track[index], track[index + 1]));
}

Result<Level> Level::parse(const LevelRow& row) {
    // Checked before the side is used for the cell count, which is therefore between 9 and 64.
    if (row.side < kSmallestSide || row.side > kLargestSide) return fail("the side {} is out of range", row.side);
    Level level;
    level.side = row.side;
    const int count = level.cellCount();

    auto kinds = readCellNumbers(row.kinds, count, "kinds");
    if (!kinds) return kinds.failure();
    level.kinds = *std::move(kinds);
    for (const int each : level.kinds) {
        if (!isKnown(each)) return fail("the kind {} is unknown", each);
    }
    if (std::ranges::count(level.kinds, kind::kEmpty) == 0) return fail("no cell is empty, so nothing can move");

    auto track = readCells(row.track, count, "track");
    if (!track) return track.failure();
    level.track = *std::move(track);
    // The shortest track is two caps with one piece between them.
    if (level.track.size() < 3) return fail("the track has {} cells", level.track.size());
    for (std::size_t i = 1; i < level.track.size(); ++i) {
        // After this loop sideOf() gives a real side for each pair of neighbours on the track,
        // which the cap checks and trackKind() rely on.
        if (level.sideOf(level.track[i - 1], level.track[i]) == Side::None) {
            return fail("track cells {} and {} do not touch", level.track[i - 1] + 1, level.track[i] + 1);
        }
    }
    const int begin = level.track.front();
    const int end = level.track.back();
    // A kind that is no cap opens on None, which cannot equal the real side here, so this finds a
    // missing cap as well as one turned the wrong way.
    if (capOpening(level.kinds[begin]) != level.sideOf(begin, level.track[1])) {
        return fail("the begin cap is missing at cell {}", begin + 1);
    }
    if (capOpening(level.kinds[end]) != level.sideOf(end, level.track[level.track.size() - 2])) {
        return fail("the end cap is missing at cell {}", end + 1);
    }
    // Both ends are caps by now, so any other count means a further cap elsewhere. Puzzle::walk()
    // depends on this when it takes a cap that it enters for the end.
    if (std::ranges::count_if(level.kinds, isCap) != 2) return fail("the board has caps off the track");

    auto fixed = readCells(row.fixedCells, count, "fixed cells");
    if (!fixed) return fixed.failure();
    level.fixedCells = *std::move(fixed);
    for (const int cell : level.fixedCells) {
        if (level.kinds[cell] == kind::kEmpty) return fail("the fixed cell {} is empty", cell + 1);
    }

    // The track can be laid only with fixed tiles that fit it and enough loose tiles of each kind it needs.
    std::map<int, int> wanted;
    for (int index = 1; index + 1 < std::ssize(level.track); ++index) {
        const int cell = level.track[index];
        // A fixed tile on the track must already be the right piece, while any other place adds
        // one to the loose tiles wanted of its kind.
        const bool fixedHere = std::ranges::count(level.fixedCells, cell) > 0;
        if (fixedHere && level.kinds[cell] != level.trackKind(index)) {
            return fail("the fixed tile in cell {} does not fit the track", cell + 1);
        }
        if (!fixedHere) ++wanted[level.trackKind(index)];
    }
    for (int cell = 0; cell < count; ++cell) {
        const int each = level.kinds[cell];
        // Empty cells get no number, so tile and cell numbers drift apart: with cell 1 empty, the
        // tile in cell 2 is tile 1.
        if (each == kind::kEmpty) continue;
        const bool movable = !isCap(each) && std::ranges::count(level.fixedCells, cell) == 0;
        // The count may fall below zero when there are tiles to spare. Two wanted and three loose
        // leave -1, which passes; two wanted and one loose leave 1, which fails below.
        if (movable && wanted.contains(each)) --wanted[each];
        if (cell == begin) level.beginTile = static_cast<int>(level.tileCells.size());
        if (cell == end) level.endTile = static_cast<int>(level.tileCells.size());
        level.tileCells.push_back(cell);
        level.tileKinds.push_back(each);
        level.tileMovable.push_back(movable);
    }
    for (const auto& [each, short_] : wanted) {
        if (short_ > 0) return fail("the track needs {} more tiles of kind {}", short_, each);
    }
    return level;
}

}  // namespace unroll
