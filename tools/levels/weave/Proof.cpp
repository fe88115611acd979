/*
 * Gives a level a text that identifies it whatever its placement, and proves that its stored steps
 * are a shortest answer. The identity breaks figures into unit steps, writes them in every turn
 * and mirroring and keeps the least text. The proof replays the steps through the layout and the
 * puzzle, each time on a fresh puzzle, and then compares their number with the corners missing at
 * the start.
 */
#include "levels/weave/Proof.h"

#include <algorithm>
#include <array>
#include <climits>
#include <numeric>
#include <tuple>

#include <fmt/core.h>

#include "games/weave/rules/Layout.h"
#include "games/weave/rules/Puzzle.h"
#include "levels/weave/Corners.h"

namespace levels::rope {
namespace {

using namespace weave;

// The one screen size on which the drags are tried.
constexpr Size kScreen{1080, 1920};

/// A figure as its steps between neighbouring grid points, so that a line drawn in pieces equals one drawn whole.
using Steps = std::vector<std::array<int, 4>>;

// The two ends of a span must differ, or the count would be zero and divide by zero. A span from
// (0,0) to (4,2) has a count of 2 and gives the steps (0,0)-(2,1) and (2,1)-(4,2).
Steps stepsOf(const std::vector<Span>& spans, int size) {
    Steps steps;
    for (const auto& [a, b] : spans) {
        const GridPoint from = pointOf(a, size);
        const GridPoint to = pointOf(b, size);
        const int count = std::gcd(to.x - from.x, to.y - from.y);
        const int dx = (to.x - from.x) / count;
        const int dy = (to.y - from.y) / count;
        for (int i = 0; i < count; ++i) {
            steps.push_back({from.x + i * dx, from.y + i * dy, from.x + (i + 1) * dx, from.y + (i + 1) * dy});
        }
    }
    return steps;
}

/// The eight ways to turn and mirror a square.
std::array<int, 2> moved(int way, int x, int y) {
    // Mirroring comes first, then up to three quarter turns about the origin. Way 5 takes (1,2) to
    // (-1,2) and then to (-2,-1); textOf shifts such negative values back.
    if (way >= 4) x = -x;
    for (int turn = 0; turn < way % 4; ++turn) std::tie(x, y) = std::pair{-y, x};
    return {x, y};
}

// Takes the parts by value because it rewrites them. The board size is not in the text, so the
// same figures on a larger board read the same.
std::string textOf(std::vector<Steps> parts, int way) {
    int least = INT_MAX;
    int lowest = INT_MAX;
    for (Steps& part : parts) {
        for (auto& step : part) {
            const auto from = moved(way, step[0], step[1]);
            const auto to = moved(way, step[2], step[3]);
            // The lesser end goes first, so a step reads the same whichever way the rope was
            // drawn.
            step = from < to ? std::array{from[0], from[1], to[0], to[1]} : std::array{to[0], to[1], from[0], from[1]};
            // One shift is found for all parts together. Shifting each part alone would lose how
            // the start lies relative to the target.
            least = std::min({least, step[0], step[2]});
            lowest = std::min({lowest, step[1], step[3]});
        }
    }
    std::string text;
    for (Steps& part : parts) {
        for (auto& step : part) step = {step[0] - least, step[1] - lowest, step[2] - least, step[3] - lowest};
        std::ranges::sort(part);
        // Repeated steps are neighbours only after the sort, and unique removes only neighbours.
        part.erase(std::unique(part.begin(), part.end()), part.end());
        text += "|";
        for (const auto& step : part) text += fmt::format("{},{},{},{} ", step[0], step[1], step[2], step[3]);
    }
    return text;
}

/// Presses each step's segment at its middle and lets go over its peg; switches ropes between their steps.
Status dragSteps(const Level& level, bool hint) {
    const Layout layout(kScreen, level.size, level.variant);
    Puzzle puzzle(level);
    // A refusal fails the level, since its steps could not then be tried under guidance.
    if (hint && !puzzle.startHint()) return fail("the hint is refused");
    const int ropes = level.variant == Variant::Two ? 2 : 1;
    for (int rope = 0; rope < ropes; ++rope) {
        if (rope == 1 && !puzzle.switchRope()) return fail("the ropes do not switch");
        for (const Step& step : level.steps[rope]) {
            // Asked before each step, so the position may be solved only once the last one is
            // played.
            if (puzzle.solved()) return fail("a step before the last solves it");
            const int line = puzzle.lineOf(step.a, step.b, rope);
            const Vec2 press = (layout.board(step.a) + layout.board(step.b)) / 2.f;
            // A negative index means no such segment exists and must be tested first. The layout
            // has to pick this very line at that spot, not another passing nearby, and the puzzle
            // has to allow taking it.
            if (line < 0 || layout.pick(puzzle, press) != line || !puzzle.canPick(line)) {
                return fail("the segment {}^{} is not taken at its middle", step.a, step.b);
            }
            if (layout.hover(layout.board(step.peg), step.a, step.b) != step.peg) {
                return fail("the peg {} is not found under its centre", step.peg);
            }
            if (puzzle.drop(line, step.peg) != Refusal::None) {
                return fail("the step {}^{}^{} is refused", step.a, step.b, step.peg);
            }
        }
    }
    if (!puzzle.solved()) return fail("the steps do not solve it");
    return {};
}

}  // namespace

std::string identityOf(const Level& level) {
    std::vector<std::vector<Steps>> ropes;
    if (level.variant == Variant::Mirror) {
        // Both ropes of a mirror level are merged into one start and one figure, so swapping them
        // changes nothing and needs no second round.
        std::vector<Span> start = level.starts[0];
        start.insert(start.end(), level.starts[1].begin(), level.starts[1].end());
        ropes.push_back({stepsOf(start, level.size), stepsOf(level.figure(), level.size)});
    } else {
        for (int rope = 0; rope < level.ropeCount(); ++rope) {
            ropes.push_back({stepsOf(level.starts[rope], level.size), stepsOf(level.targets[rope], level.size)});
        }
    }
    std::string least;
    // Two ropes are tried in both orders, giving 16 texts; a single entry gives 8. A rope's start
    // and target stay together when the order changes.
    for (int swap = 0; swap < static_cast<int>(ropes.size()); ++swap) {
        std::vector<Steps> parts;
        for (std::size_t i = 0; i < ropes.size(); ++i) {
            const auto& rope = ropes[(i + swap) % ropes.size()];
            parts.insert(parts.end(), rope.begin(), rope.end());
        }
        for (int way = 0; way < 8; ++way) {
            const std::string text = textOf(parts, way);
            // Each part adds a bar, so a finished text is never empty and an empty `least` can
            // only mean that none was kept yet.
            if (least.empty() || text < least) least = text;
        }
    }
    return least;
}

Status prove(const Level& level) {
    if (const Status dragged = dragSteps(level, false); !dragged) return dragged;
    if (const Status hinted = dragSteps(level, true); !hinted) return fail("by hint: {}", hinted.error());
    const int moves = static_cast<int>(level.steps[0].size() + level.steps[1].size());
    const int missing = static_cast<int>(missingCorners(level, Puzzle(level).position()).size());
    // No answer can be shorter than the missing corners, so equal numbers make the steps a
    // shortest answer.
    if (missing != moves) return fail("{} steps where {} corners are missing", moves, missing);
    return {};
}

}  // namespace levels::rope
