/*
 * Turns the texts of a level row into a Level, or into the first reason why they do not make one.
 * Each list is checked by itself for form and board, then the two ropes are compared where one
 * must mirror the other, and last the whole answer is played through in a Puzzle. That replay can
 * therefore count on ids that lie on the board and on ropes that do not cross themselves.
 */
#include "games/weave/rules/Level.h"

#include <algorithm>

#include "base/NumberList.h"
#include "games/weave/rules/Geometry.h"
#include "games/weave/rules/Puzzle.h"

namespace weave {
namespace {

std::string_view nameOf(int rope) {
    return rope == 0 ? "first" : "second";
}

/// "a^b|c^d": segments between different points of the board, none listed twice.
Result<std::vector<Span>> parseSpans(std::string_view text, int size, std::string_view what) {
    const auto groups = parseNumberGroups(text);
    if (!groups) return fail("{}: {}", what, groups.error());
    std::vector<Span> spans;
    for (const Numbers& group : *groups) {
        if (group.size() != 2) return fail("{}: \"{}\" is not two points", what, joinNumbers(group));
        const Span span{group[0], group[1]};
        if (!onBoard(span.first, size) || !onBoard(span.second, size)) {
            return fail("{}: {}^{} is off the board", what, span.first, span.second);
        }
        if (span.first == span.second) return fail("{}: a segment joins {} to itself", what, span.first);
        // A segment has no direction here, so 7^3 after 3^7 is a repeat too.
        const bool twice = std::ranges::any_of(spans, [span](Span other) {
            return other == span || other == Span{span.second, span.first};
        });
        if (twice) return fail("{}: {}^{} is listed twice", what, span.first, span.second);
        spans.push_back(span);
    }
    return spans;
}

// Checks only that each step has three ids on the board. Whether its segment exists shows up in
// the replay, since later steps pull segments that earlier ones made.
Result<std::vector<Step>> parseSteps(std::string_view text, int size, std::string_view what) {
    const auto groups = parseNumberGroups(text);
    if (!groups) return fail("{}: {}", what, groups.error());
    std::vector<Step> steps;
    for (const Numbers& group : *groups) {
        if (group.size() != 3) return fail("{}: \"{}\" is not a step", what, joinNumbers(group));
        if (!std::ranges::all_of(group, [size](int id) { return onBoard(id, size); })) {
            return fail("{}: \"{}\" is off the board", what, joinNumbers(group));
        }
        steps.push_back({group[0], group[1], group[2]});
    }
    return steps;
}

/// Whether any two segments of a rope cross or overlap.
bool crosses(const std::vector<Span>& spans, int size) {
    // Looks at each pair once. The caller passes one rope at a time, so two ropes may cross each
    // other at the start.
    for (std::size_t i = 0; i < spans.size(); ++i) {
        for (std::size_t j = i + 1; j < spans.size(); ++j) {
            const auto at = [size](int id) { return pointOf(id, size); };
            if (conflict(at(spans[i].first), at(spans[i].second), at(spans[j].first), at(spans[j].second))) {
                return true;
            }
        }
    }
    return false;
}

// Keeps the order of the segments and of their ends, which the comparisons in parse rely on.
std::vector<Span> reflectionOf(const std::vector<Span>& spans, int size) {
    std::vector<Span> mirrored;
    for (const auto& [a, b] : spans) mirrored.push_back({reflected(a, size), reflected(b, size)});
    return mirrored;
}

}  // namespace

std::vector<Span> Level::figure() const {
    std::vector<Span> spans = targets[0];
    spans.insert(spans.end(), targets[1].begin(), targets[1].end());
    return spans;
}

Result<Level> Level::parse(Variant variant, const LevelRow& row) {
    if (row.size < kLeastSize || row.size > kMostSize) {
        return fail("the size {} is not from {} to {}", row.size, kLeastSize, kMostSize);
    }
    // Row y reflects to size − 1 − y, so on a board of 5 row 2 stays in place; an even size has no
    // such middle row.
    if (variant == Variant::Mirror && row.size % 2 == 0)
        return fail("a mirror board has an odd size, not {}", row.size);
    Level level;
    level.variant = variant;
    level.size = row.size;
    const int ropes = level.ropeCount();
    const std::string_view starts[] = {row.start, row.secondStart};
    const std::string_view targets[] = {row.target, row.secondTarget};
    const std::string_view steps[] = {row.steps, row.secondSteps};
    for (int rope = 0; rope < ropes; ++rope) {
        auto start = parseSpans(starts[rope], row.size, fmt::format("the {} start", nameOf(rope)));
        if (!start) return start.failure();
        if (start->empty()) return fail("the {} rope is empty", nameOf(rope));
        if (crosses(*start, row.size)) return fail("the {} rope crosses itself", nameOf(rope));
        level.starts[rope] = *std::move(start);
        auto target = parseSpans(targets[rope], row.size, fmt::format("the {} target", nameOf(rope)));
        if (!target) return target.failure();
        level.targets[rope] = *std::move(target);
        // The second steps text of a mirror row is not read, and steps[1] stays empty: the mirror
        // rope moves along with the first.
        if (variant == Variant::Mirror && rope == 1) continue;
        auto answer = parseSteps(steps[rope], row.size, fmt::format("the {} steps", nameOf(rope)));
        if (!answer) return answer.failure();
        level.steps[rope] = *std::move(answer);
    }
    // One rope's target may be empty as long as the other's is not.
    if (level.figure().empty()) return fail("the target is empty");
    if (variant == Variant::Mirror) {
        // The lists must agree segment by segment and end by end. On a board of 3, a first start
        // of 0^1 needs 6^7 as the second; 7^6 is refused.
        if (level.starts[1] != reflectionOf(level.starts[0], row.size)) return fail("the starts are no reflections");
        if (level.targets[1] != reflectionOf(level.targets[0], row.size)) {
            return fail("the targets are no reflections");
        }
    }
    // Comes last, as it plays the filled level: starts, targets and steps must all be in place.
    if (const Status solves = replaySteps(level); !solves) return solves.failure();
    return level;
}

}  // namespace weave
