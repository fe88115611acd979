/*
 * Turns the texts of a level row into a Level and refuses, with a reason, a row that breaks a rule
 * of the board. The board size and its holes are read first, because each later reader checks its
 * cells against them. Blocks, fixed marks, targets, emitters and the answer follow, and each step
 * may rely on what the earlier ones stored. At the end the answer is laid out and traced, so a
 * level that parses has an answer that lights its targets. The geometry helper here gives the
 * tracer the points where rays start and targets sit.
 */
#include "games/raycast/rules/Level.h"

#include <algorithm>

#include "base/NumberList.h"
#include "games/raycast/rules/Trace.h"

namespace raycast {
namespace {

constexpr int kLongestSide = 10;
constexpr char kNoFixedBlocks[] = "null";

// Drops empty pieces, so a leading, trailing or doubled separator does no harm: "3^1||4^2" split
// at the bar gives "3^1" and "4^2". The views point into the text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::size_t end = text.find(separator);
        const std::string_view piece = text.substr(0, end);
        if (!piece.empty()) pieces.push_back(piece);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return pieces;
}

std::optional<Side> sideOf(std::string_view text) {
    if (text == "u") return Side::Up;
    if (text == "d") return Side::Down;
    if (text == "l") return Side::Left;
    if (text == "r") return Side::Right;
    return std::nullopt;
}

std::optional<Direction> directionOf(std::string_view text) {
    if (text == "lu") return kLeftUp;
    if (text == "ru") return kRightUp;
    if (text == "ld") return kLeftDown;
    if (text == "rd") return kRightDown;
    return std::nullopt;
}

// The range is tested before the cell is looked up, as the lookup itself checks no bounds. The
// output is written only on success.
Status readCell(const Level& level, std::string_view text, int& cell) {
    const auto number = parseNumber(text);
    if (!number) return number.failure();
    if (*number < 0 || *number >= level.cellCount()) return fail("the cell {} is off the board", *number);
    if (!level.cells[*number]) return fail("the cell {} is a hole", *number);
    cell = *number;
    return {};
}

Status readKind(std::string_view text, Kind& kind) {
    const auto number = parseNumber(text);
    if (!number) return number.failure();
    // The cast below relies on this range, and so does each later use of the kind less one as an
    // index into answerCells.
    if (*number < 1 || *number > kKinds) return fail("the kind {} is unknown", *number);
    kind = static_cast<Kind>(*number);
    return {};
}

Status readBoard(Level& level, const LevelRow& row) {
    const auto size = readBoardSize(row.size, 1, kLongestSide);
    if (!size) return size.failure();
    // Both sizes must be set before cellCount() is used below to read the cells.
    level.columns = size->columns;
    level.rows = size->rows;
    const auto cells = readCellNumbers(row.cells, level.cellCount(), "cells");
    if (!cells) return cells.failure();
    for (const int cell : *cells) level.cells.push_back(cell != 0);
    return {};
}

/// Groups of "cell^kind": the blocks, or the answer.
Result<std::vector<Block>> readBlocks(const Level& level, std::string_view text) {
    std::vector<Block> blocks;
    for (const std::string_view group : split(text, '|')) {
        const auto fields = split(group, '^');
        if (fields.size() != 2) return fail("the block \"{}\" is not a cell and a kind", group);
        Block block;
        if (const Status read = readCell(level, fields[0], block.cell); !read) return read.failure();
        if (const Status read = readKind(fields[1], block.kind); !read) return read.failure();
        // Blocks and answer both pass here, so no two blocks start on one cell and no cell belongs
        // to the answers of two kinds.
        if (std::ranges::any_of(blocks, [&](const Block& other) { return other.cell == block.cell; })) {
            return fail("two blocks on cell {}", block.cell);
        }
        blocks.push_back(block);
    }
    return blocks;
}

// Marks blocks that are already in the level, so it has to run after they are stored. An empty
// text marks none, just as the word for no fixed blocks does.
Status readFixed(Level& level, std::string_view text) {
    if (text == kNoFixedBlocks) return {};
    for (const std::string_view field : split(text, '^')) {
        int cell = 0;
        if (const Status read = readCell(level, field, cell); !read) return read;
        const auto block = std::ranges::find(level.blocks, cell, &Block::cell);
        if (block == level.blocks.end()) return fail("no block on the fixed cell {}", cell);
        block->fixed = true;
    }
    return {};
}

// A group such as "3^u" puts a target in the middle of the upper edge of cell 3.
Status readTargets(Level& level, std::string_view text) {
    for (const std::string_view group : split(text, '|')) {
        const auto fields = split(group, '^');
        Target target;
        if (fields.size() != 2) return fail("the target \"{}\" is not a cell and a side", group);
        if (const Status read = readCell(level, fields[0], target.cell); !read) return read;
        const auto side = sideOf(fields[1]);
        if (!side) return fail("the side \"{}\" is unknown", fields[1]);
        target.side = *side;
        level.targets.push_back(target);
    }
    if (level.targets.empty()) return fail("there is no target");
    return {};
}

// A group such as "0^u^ru" starts a ray at the upper edge of cell 0, heading right and up. Only
// diagonal ways can be named, since those are the ones that the tracer follows from block to
// block.
Status readEmitters(Level& level, std::string_view text) {
    for (const std::string_view group : split(text, '|')) {
        const auto fields = split(group, '^');
        Emitter emitter;
        if (fields.size() != 3) return fail("the emitter \"{}\" is not a cell, a side and a way", group);
        if (const Status read = readCell(level, fields[0], emitter.cell); !read) return read;
        const auto side = sideOf(fields[1]);
        const auto direction = directionOf(fields[2]);
        if (!side || !direction) return fail("the emitter \"{}\" has an unknown side or way", group);
        emitter.side = *side;
        emitter.direction = *direction;
        level.emitters.push_back(emitter);
    }
    if (level.emitters.empty()) return fail("there is no emitter");
    return {};
}

/// Each kind has as many answer cells as blocks, and a fixed block stands on one of its own.
Status readAnswer(Level& level, std::string_view text) {
    const auto answer = readBlocks(level, text);
    if (!answer) return answer.failure();
    // One list for each kind, even if it stays empty, so that answerCellsOf() can index them
    // without a check.
    level.answerCells.assign(kKinds, {});
    for (const Block& place : *answer) level.answerCells[static_cast<int>(place.kind) - 1].push_back(place.cell);
    for (int kind = 1; kind <= kKinds; ++kind) {
        // Equal counts let answer() hand out the cells one by one without running past the end of
        // a list.
        const auto count = std::ranges::count(level.blocks, static_cast<Kind>(kind), &Block::kind);
        if (count != std::ssize(level.answerCells[kind - 1])) {
            return fail("{} blocks of kind {} for {} answer cells", count, kind, level.answerCells[kind - 1].size());
        }
    }
    // The tracer ends a ray at a transfer block that has no other to come out of. No transfer
    // block at all is fine.
    if (level.answerCellsOf(Kind::Transfer).size() == 1) return fail("a transfer block has no partner");
    for (const Block& block : level.blocks) {
        // A fixed block can't be moved to its answer, so it must start there. answer() also counts
        // on this when it takes the block's cell off the free list.
        if (block.fixed && std::ranges::count(level.answerCellsOf(block.kind), block.cell) == 0) {
            return fail("the fixed block on cell {} is not in its answer", block.cell);
        }
    }
    return {};
}

}  // namespace

// For cell 0 the upper side gives (62.5, 130). The cell above has its corner at (0, 135), and its
// lower side gives the same point, so a target or emitter may be named from either cell.
Point Level::edgePoint(int cell, Side side) const {
    const Point at = corner(cell);
    switch (side) {
        case Side::Up: return {at.x + kCell / 2, at.y + kCell + kGap / 2};
        case Side::Down: return {at.x + kCell / 2, at.y - kGap / 2};
        case Side::Left: return {at.x - kGap / 2, at.y + kCell / 2};
        case Side::Right: return {at.x + kCell + kGap / 2, at.y + kCell / 2};
    }
    return at;
}

// Works kind by kind: fixed blocks claim their own cells first, then the others take what is left
// in order. With answer cells 2, 5 and 7 for three blocks of a kind, the second fixed on 5, the
// result is 2, 5 and 7. The result is indexed like the blocks.
std::vector<int> Level::answer() const {
    std::vector<int> cells(blocks.size(), -1);
    for (int kind = 1; kind <= kKinds; ++kind) {
        std::vector<int> free = answerCells[kind - 1];
        for (std::size_t block = 0; block < blocks.size(); ++block) {
            if (blocks[block].fixed && static_cast<int>(blocks[block].kind) == kind) {
                cells[block] = blocks[block].cell;
                std::erase(free, blocks[block].cell);
            }
        }
        auto next = free.begin();
        for (std::size_t block = 0; block < blocks.size(); ++block) {
            // The iterator stays in range only because parse() has matched the number of blocks of
            // each kind with its answer cells.
            if (!blocks[block].fixed && static_cast<int>(blocks[block].kind) == kind) cells[block] = *next++;
        }
    }
    return cells;
}

// The order of the readers matters: fixed marks need the blocks, and the answer check needs both
// the blocks and their fixed marks. A failure at any step drops the half-filled level.
Result<Level> Level::parse(const LevelRow& row) {
    Level level;
    if (const Status read = readBoard(level, row); !read) return read.failure();
    auto blocks = readBlocks(level, row.blocks);
    if (!blocks) return blocks.failure();
    if (blocks->empty()) return fail("there is no block");
    level.blocks = *std::move(blocks);
    if (const Status read = readFixed(level, row.fixedBlocks); !read) return read.failure();
    if (const Status read = readTargets(level, row.targets); !read) return read.failure();
    if (const Status read = readEmitters(level, row.emitters); !read) return read.failure();
    if (const Status read = readAnswer(level, row.solution); !read) return read.failure();
    // Comes last, as the trace needs the targets, the emitters and the finished answer lists.
    if (!trace(level, level.answer()).allLit()) return fail("the answer lights not every target");
    return level;
}

}  // namespace raycast
