/*
 * Turns a position into text and back by the corner and scale at which each tile is drawn, not by
 * lattice offsets. Restoring finds each piece's place from its anchor tile, checks the other tiles
 * against it, then replays hints and drops on a new puzzle, so that the rules of play judge the
 * result. Both directions follow the order of Level::tiles, which alone tells whose tile a record
 * is. The first step that fails ends the restore with its reason.
 */
#include "games/blocks/rules/Resume.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include "base/NumberList.h"

namespace blocks {
namespace {

constexpr float kPositionTolerance = 0.5f;
constexpr float kScaleTolerance = 0.001f;
/// Beyond any screen.
constexpr float kLargestField = 100'000;

/// Where the text says that a tile lies.
struct Record {
    Vec2 corner;
    float scale;
};

Result<std::vector<Record>> readRecords(const Level& level, std::string_view text) {
    const auto fields = parseReals(text);
    if (!fields) return fields.failure();
    // With more than one layer a tile's fourth field is counted but not kept, as translucency
    // follows from the places: 10 tiles need 40 fields there and 30 otherwise.
    const std::size_t width = level.rules().layers > 1 ? 4 : 3;
    if (fields->size() != width * level.tiles.size())
        return fail("{} fields for {} cells", fields->size(), level.tiles.size());
    if (std::ranges::any_of(*fields, [](float field) { return std::abs(field) > kLargestField; })) {
        return fail("a piece is off the screen");
    }

    std::vector<Record> records;
    for (auto field = fields->begin(); field != fields->end(); field += static_cast<int>(width)) {
        records.push_back({{field[0], field[1]}, field[2]});
    }
    return records;
}

bool agrees(const Layout& layout, Tile tile, Place place, const Record& record) {
    const Pose pose = layout.poseOf(tile.piece, place);
    return glm::distance(layout.boxOf(tile.piece, tile.cell, pose).origin(), record.corner) < kPositionTolerance &&
           std::abs(pose.scale - record.scale) < kScaleTolerance;
}

// The first pass looks at anchor tiles only: one that is not at its tray pose is snapped to the
// lattice. The second holds every tile to the place so found. Where the snap found none, the place
// stays empty, the anchor is compared with the tray again, and the text is refused.
Result<std::vector<Place>> placesOf(const Layout& layout, const std::vector<Record>& records) {
    const Level& level = layout.level();
    std::vector<Place> places(level.pieces.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Tile tile = level.tiles[i];
        if (tile.cell == level.pieces[tile.piece].anchor && !agrees(layout, tile, std::nullopt, records[i])) {
            places[tile.piece] = layout.snap(tile.piece, {records[i].corner});
        }
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Tile tile = level.tiles[i];
        if (!agrees(layout, tile, places[tile.piece], records[i])) {
            return fail("piece {} is not whole, or neither in the tray nor on the lattice", tile.piece + 1);
        }
    }
    return places;
}

Status layHints(Puzzle& puzzle, const std::vector<Place>& places, std::string_view text) {
    const auto groups = parseNumberGroups(text);
    if (!groups) return groups.failure();
    for (const Numbers& group : *groups) {
        const int id = group.front();
        // Ids in the text start at 1, so "|3" asks for places[2]. The range is tested before the
        // index is used, and a piece in the tray fails too, as an empty place differs from
        // kInAnswer.
        if (group.size() > 1 || id < 1 || id > std::ssize(places) || places[id - 1] != kInAnswer) {
            return fail("the hint {} is no piece in its place", joinNumbers(group));
        }
        puzzle.layHint(id - 1);
    }
    return {};
}

/// Writes `value` with six decimals, as "%f" does, at a fraction of the cost of a format: a piece that is let go
/// saves every tile.
void appendFixed(std::string& text, float value) {
    constexpr int kDecimals = 6;
    // The longest float takes 39 digits before the point; with a sign, the point and six decimals
    // that makes 47 characters, so to_chars cannot run out of room.
    char digits[64];
    text.append(digits, std::to_chars(digits, std::end(digits), value, std::chars_format::fixed, kDecimals).ptr);
}

}  // namespace

std::string savePosition(const Puzzle& puzzle, const Layout& layout) {
    const Level& level = puzzle.level();
    std::string text;
    for (const auto [piece, cell] : level.tiles) {
        const Place place = puzzle.placeOf(piece);
        const Pose pose = layout.poseOf(piece, place);
        const Rect box = layout.boxOf(piece, cell, pose);
        for (const float field : {box.x, box.y, pose.scale}) {
            if (!text.empty()) text += '^';
            appendFixed(text, field);
        }
        if (level.rules().layers > 1) text += place && puzzle.isTranslucent(cell + *place) ? "^1" : "^0";
    }
    for (const PieceId piece : puzzle.hints()) text += fmt::format("|{}", piece + 1);
    return text;
}

Result<Puzzle> restorePosition(std::string_view text, const Layout& layout) {
    const std::string_view fields = text.substr(0, text.find('|'));
    const auto records = readRecords(layout.level(), fields);
    if (!records) return records.failure();
    const auto places = placesOf(layout, *records);
    if (!places) return places.failure();

    Puzzle puzzle(layout.level());
    // Hints go first, onto an empty board. After the drops, layHint would quietly send an
    // overlapping piece to the tray; in this order the drop is refused and the restore fails.
    if (const Status laid = layHints(puzzle, *places, text.substr(fields.size())); !laid) return laid.failure();
    for (PieceId piece = 0; piece < std::ssize(*places); ++piece) {
        const Place place = (*places)[piece];
        if (!place || puzzle.isHinted(piece)) continue;
        if (!puzzle.drop(piece, *place)) return fail("piece {} does not fit where it lies", piece + 1);
    }
    if (puzzle.solved()) return fail("the level is already solved");
    return puzzle;
}

}  // namespace blocks
