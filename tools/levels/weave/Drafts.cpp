/*
 * Draws random rope levels and converts them to table rows and back. A draft lays a start chain,
 * pulls it over new pegs in a running puzzle and takes the position it ends in as the target, so
 * an answer is known from the outset. The draft is then measured against its missing corners,
 * written as a row, parsed back and proved, and a failure at any stage yields nothing. The column
 * order is held in three places, columnsOf, rowOf and levelOf, which have to change together.
 */
#include "levels/weave/Drafts.h"

#include <algorithm>
#include <cstdlib>

#include "base/NumberList.h"
#include "games/weave/rules/Puzzle.h"
#include "levels/weave/Corners.h"
#include "levels/weave/Proof.h"

namespace levels::rope {
namespace {

using namespace weave;

// Tries for each segment of a chain, and below for each move of a pull. When they run out the
// whole draft is given up, with no stepping back to an earlier segment or move.
constexpr int kChainTries = 40;
constexpr int kMoveTries = 60;

/// The rows that a rope may use: the lower half and the middle row for a mirror level, so that its mirror stays
/// apart.
struct Rows {
    int lowest = 0;
    int highest = 0;
};

// Both bounds are inclusive. A mirror level of size 5 gets rows 0 to 2, the others rows 0 to 4.
Rows rowsFor(Variant variant, int size) {
    if (variant == Variant::Mirror) return {0, size / 2};
    return {0, size - 1};
}

int randomPoint(Random& random, int size, Rows rows) {
    return idOf({random.below(size), random.between(rows.lowest, rows.highest)}, size);
}

/// Whether the peg lies inside the segment, where it would split it at the first move.
bool liesInside(int peg, Span span, int size) {
    // The ends do not count as inside, so a joint shared by two segments passes. Zero orientation
    // puts the peg on the endless line through a and b, and the box then limits it to the stretch
    // between them.
    const GridPoint p = pointOf(peg, size);
    const GridPoint a = pointOf(span.first, size);
    const GridPoint b = pointOf(span.second, size);
    return peg != span.first && peg != span.second && orientation(a, b, p) == 0 && inBox(p, a, b);
}

/// A rope of straight, level or diagonal segments that neither crosses nor touches itself except at its joints.
std::optional<std::vector<Span>> chainOf(Random& random, int size, Rows rows, int segments) {
    // The joints in the order they are laid; the last one is where the next segment starts, and
    // the first is where a loop closes.
    std::vector<int> points{randomPoint(random, size, rows)};
    std::vector<Span> spans;
    const auto fits = [&](Span span) {
        const auto at = [size](int id) { return pointOf(id, size); };
        for (const Span& other : spans) {
            if (conflict(at(span.first), at(span.second), at(other.first), at(other.second))) return false;
        }
        for (const int peg : points) {
            if (liesInside(peg, span, size)) return false;
        }
        return true;
    };
    for (int made = 0; made < segments; ++made) {
        // Only the last segment may close the rope into a loop, and only from three segments up,
        // as two would run back over the same line. Its end is fixed, so further tries cannot help
        // a closing segment that does not fit.
        const bool closing = made == segments - 1 && segments >= 3 && random.chance(0.3f);
        bool placed = false;
        for (int attempt = 0; attempt < kChainTries && !placed; ++attempt) {
            const int next = closing ? points.front() : randomPoint(random, size, rows);
            const GridPoint from = pointOf(points.back(), size);
            const GridPoint to = pointOf(next, size);
            const int dx = std::abs(to.x - from.x);
            const int dy = std::abs(to.y - from.y);
            const bool straight = dx == 0 || dy == 0 || dx == dy;
            // A segment spans one to three grid steps along a row, a column or a diagonal. From
            // (0,0), the point (2,2) will do, while (1,2) is not straight and (4,0) is too far.
            if (next == points.back() || !straight || std::max(dx, dy) > 3) continue;
            // A joint is used once, so that the rope does not meet itself there; closing is the
            // exception, since it returns to the first point on purpose.
            if (!closing && contains(points, next)) continue;
            const Span span{points.back(), next};
            const bool clear =
                std::ranges::none_of(points, [&](int peg) { return peg != next && liesInside(peg, span, size); });
            if (!clear || !fits(span)) continue;
            // No segment may pass through the new point either.
            if (!closing && std::ranges::any_of(spans, [&](Span other) { return liesInside(next, other, size); })) {
                continue;
            }
            spans.push_back(span);
            // The first point is already in the list when the loop closes.
            if (!closing) points.push_back(next);
            placed = true;
        }
        if (!placed) return std::nullopt;
    }
    return spans;
}

std::string spansText(const std::vector<Span>& spans) {
    std::vector<Numbers> groups;
    for (const auto& [a, b] : spans) groups.push_back({a, b});
    return joinNumberGroups(groups);
}

// Each group is the two ends of the segment taken, then the peg it is dropped over.
std::string stepsText(const std::vector<Step>& steps) {
    std::vector<Numbers> groups;
    for (const Step& step : steps) groups.push_back({step.a, step.b, step.peg});
    return joinNumberGroups(groups);
}

std::vector<Span> reflectionOf(const std::vector<Span>& spans, int size) {
    std::vector<Span> mirrored;
    for (const auto& [a, b] : spans) mirrored.push_back({reflected(a, size), reflected(b, size)});
    return mirrored;
}

/// Pulls the rope over `moves` new pegs at random, each a legal drop.
std::optional<std::vector<Step>> pull(Puzzle& puzzle, int rope, int moves, Rows rows, Random& random) {
    // The rope has to be the active one before this is called, which is why the draft switches
    // ropes first. On success there are exactly `moves` steps.
    std::vector<Step> steps;
    for (int made = 0; made < moves; ++made) {
        bool moved = false;
        for (int attempt = 0; attempt < kMoveTries && !moved; ++attempt) {
            // Gathered anew on each try, because a successful drop changes the segments and with
            // them the line indices.
            std::vector<int> lines;
            for (int line = 0; line < static_cast<int>(puzzle.position().lines.size()); ++line) {
                if (puzzle.position().lines[line].rope == rope) lines.push_back(line);
            }
            const int line = random.pick(lines);
            const int peg = randomPoint(random, puzzle.size(), rows);
            // Pegs of both ropes count as taken. Each move must add a peg of its own, or the count
            // of moves could not match the missing corners later.
            const bool pegged =
                std::ranges::any_of(puzzle.position().pegs, [peg](const Peg& p) { return p.id == peg; });
            if (pegged) continue;
            // Copied before the drop, which replaces this segment. The step names the segment by
            // its ends and not by its index, since that is how the proof looks it up again.
            const Segment held = puzzle.position().lines[line];
            if (puzzle.drop(line, peg) != Refusal::None) continue;
            steps.push_back({held.a, held.b, peg});
            moved = true;
        }
        if (!moved) return std::nullopt;
    }
    return steps;
}

std::vector<Span> spansOf(const Position& position, int rope) {
    std::vector<Span> spans;
    for (const Segment& line : position.lines) {
        if (line.rope == rope) spans.push_back(line.span());
    }
    return spans;
}

// The cells follow the order of columnsOf. A mirror level stores both ropes but only the steps of
// the first, as its second rope has no moves of its own.
Row rowOf(const Level& level) {
    const std::string size = std::to_string(level.size);
    switch (level.variant) {
        case Variant::Plain:
            return {size, spansText(level.starts[0]), spansText(level.targets[0]), stepsText(level.steps[0])};
        case Variant::Mirror:
            return {size,
                    spansText(level.starts[0]),
                    spansText(level.starts[1]),
                    spansText(level.targets[0]),
                    spansText(level.targets[1]),
                    stepsText(level.steps[0])};
        case Variant::Two: break;
    }
    return {size,
            spansText(level.starts[0]),
            spansText(level.starts[1]),
            spansText(level.targets[0]),
            spansText(level.targets[1]),
            stepsText(level.steps[0]),
            stepsText(level.steps[1])};
}

std::optional<Row> draft(const Recipe& recipe, Random& random) {
    const Rows rows = rowsFor(recipe.variant, recipe.size);
    Level level;
    level.variant = recipe.variant;
    level.size = recipe.size;
    const int ropes = recipe.variant == Variant::Plain ? 1 : 2;
    for (int rope = 0; rope < ropes; ++rope) {
        // The second rope of a mirror level is not drawn at random but reflected from the first,
        // which is already in place at this point.
        if (recipe.variant == Variant::Mirror && rope == 1) {
            level.starts[1] = reflectionOf(level.starts[0], recipe.size);
            continue;
        }
        const auto chain = chainOf(random, recipe.size, rows, random.between(2, 4));
        if (!chain) return std::nullopt;
        level.starts[rope] = *chain;
    }
    // Placeholders, so that no move solves it on the way.
    level.targets[0] = {{0, 1}};
    level.targets[1].clear();
    Puzzle puzzle(level);
    int total = 0;
    // A mirror level pulls only rope 0, yet its second target is still read from the puzzle below.
    for (int rope = 0; rope < (recipe.variant == Variant::Two ? 2 : 1); ++rope) {
        if (rope == 1) puzzle.switchRope();
        const int moves = random.between(recipe.moves.least, recipe.moves.most);
        const auto steps = pull(puzzle, rope, moves, rows, random);
        if (!steps) return std::nullopt;
        level.steps[rope] = *steps;
        total += moves;
    }
    // Where the pulled ropes now lie becomes the figure to reach, replacing the placeholders. This
    // has to come before the corners are counted, since they are taken from the targets.
    level.targets[0] = spansOf(puzzle.position(), 0);
    level.targets[1] = spansOf(puzzle.position(), 1);
    if (recipe.variant == Variant::Plain) level.targets[1].clear();

    // Counted from the start position, not the pulled one. A peg that ends up in the middle of a
    // straight line is no corner: three moves with one such peg leave at most two corners missing,
    // and the draft is dropped because a shorter answer might exist.
    if (static_cast<int>(missingCorners(level, Puzzle(level).position()).size()) != total) return std::nullopt;
    Row row = rowOf(level);
    // The proof runs on the level read back from the row, so it also covers the writing and
    // parsing of the text.
    const auto parsed = levelOf(recipe.variant, row);
    if (!parsed || !prove(*parsed)) return std::nullopt;
    return row;
}

}  // namespace

std::vector<std::string> columnsOf(Variant variant) {
    switch (variant) {
        case Variant::Plain: return {"size", "start", "target", "steps"};
        case Variant::Mirror: return {"size", "start", "secondStart", "target", "secondTarget", "steps"};
        case Variant::Two: break;
    }
    return {"size", "start", "secondStart", "target", "secondTarget", "steps", "secondSteps"};
}

// Turns a row without its id into a level. A wrong number of cells is refused first, which keeps
// every index below within the row.
Result<Level> levelOf(Variant variant, const Row& row) {
    const std::size_t columns = columnsOf(variant).size();
    if (row.size() != columns) return fail("{} columns where {} belong", row.size(), columns);
    const auto size = parseNumber(row[0]);
    if (!size) return size.failure();
    LevelRow fields{.size = *size, .start = row[1]};
    if (variant == Variant::Plain) {
        fields.target = row[2];
        fields.steps = row[3];
    } else {
        // The second start pushes the later cells along by one, so the target is in cell 3 here
        // but in cell 2 for a plain level.
        fields.secondStart = row[2];
        fields.target = row[3];
        fields.secondTarget = row[4];
        fields.steps = row[5];
        if (variant == Variant::Two) fields.secondSteps = row[6];
    }
    return Level::parse(variant, fields);
}

Draft draftOf(Recipe recipe) {
    // The recipe is captured by value, because the returned function outlives this call.
    return [recipe](Random& random) { return draft(recipe, random); };
}

}  // namespace levels::rope
