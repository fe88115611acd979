/*
 * Compares each ended stroke with the answer, held as one step per path, which can be walked from
 * either end and is split into gestures. A step's way and made record its progress, and the
 * lessons, the permitted touches and the finish all follow from them. check advances them and
 * locks the drawn nodes in the puzzle, while skip counts every step as done.
 */
#include "games/connect/rules/Tutorial.h"

#include <algorithm>
#include <ranges>

namespace flow {

Tutorial::Tutorial(Puzzle& puzzle) : m_puzzle(puzzle) {
    for (const Path& path : puzzle.level().answer) {
        Step& step = m_steps.emplace_back();
        step.ways[0] = path;
        step.ways[1] = Path(path.rbegin(), path.rend());
        for (int way = 0; way < 2; ++way) step.gestures[way] = gesturesFor(puzzle.board(), step.ways[way]);
    }
}

Lesson Tutorial::Step::next(int step) const {
    const int shown = std::max(way, 0);
    // Needs a step that is not done: otherwise made equals the number of gestures and would index
    // past the end.
    const Gesture& gesture = gestures[shown][made];
    const Path& path = ways[shown];
    const auto last = std::ranges::find(path, gesture.back().node);
    return {step, gesture, Path(path.begin(), last + 1)};
}

int Tutorial::current() const {
    const auto begun = std::ranges::find_if(m_steps, &Step::begun);
    if (begun != m_steps.end()) return static_cast<int>(begun - m_steps.begin());
    const auto left = std::ranges::find_if(m_steps, [](const Step& step) { return !step.done(); });
    // With nothing left this is the number of steps, which finished tests for and which must not
    // be used as an index.
    return static_cast<int>(left - m_steps.begin());
}

bool Tutorial::finished() const {
    return current() == std::ssize(m_steps);
}

bool Tutorial::isLast() const {
    const auto left = std::ranges::count_if(m_steps, [](const Step& step) { return !step.done(); });
    if (left != 1) return false;
    const Step& step = m_steps[current()];
    return step.made + 1 == step.gestures[std::max(step.way, 0)].size();
}

Lesson Tutorial::lesson() const {
    const int step = current();
    return m_steps[step].next(step);
}

bool Tutorial::allowsStart(Target touched) const {
    // A step that is done passes neither test, so its dots cannot be taken up again.
    for (const Step& step : m_steps) {
        if (step.begun() && touched == step.gestures[step.way][step.made].front()) return true;
        if (step.way < 0 && (touched == Target{step.ways[0].front()} || touched == Target{step.ways[1].front()}))
            return true;
    }
    return false;
}

bool Tutorial::allowsMove(Target target) const {
    if (!target.warpCell) return true;
    const Lesson now = lesson();
    return !now.continues() || std::ranges::count(now.gesture, target) > 0;
}

bool Tutorial::check(Colour colour) {
    const Paths& paths = m_puzzle.paths();
    const auto stepOf = std::ranges::find_if(
        m_steps, [&](const Step& step) { return !step.done() && paths.colourAt(step.ways[0].front()) == colour; });
    if (colour == kNoColour || stepOf == m_steps.end()) return false;
    Step& step = *stepOf;
    const Path& actual = paths.of(colour);
    // The gestures of the end it was begun from that the drawn path has made, counted on from those already taken.
    for (int way = 0; way < 2; ++way) {
        if (step.way >= 0 && way != step.way) continue;
        const Path& path = step.ways[way];
        std::size_t made = step.made;
        for (std::size_t next = made; next < step.gestures[way].size(); ++next) {
            const auto last = std::ranges::find(path, step.gestures[way][next].back().node);
            const Path wanted(path.begin(), last + 1);
            // Only an exact match counts. A stroke that draws a path of two gestures at once fails
            // at the first, matches at the second and sets made to 2.
            if (std::ranges::equal(wanted, actual)) made = next + 1;
        }
        if (made == step.made) continue;
        step.way = way;
        step.made = made;
        const auto last = std::ranges::find(path, step.gestures[way][made - 1].back().node);
        const Path drawn(path.begin(), last + 1);
        // The end of an unfinished path stays free: the next lesson starts there.
        const std::size_t fixed = paths.isDot(drawn.back()) ? drawn.size() : drawn.size() - 1;
        m_puzzle.setLocked(std::span(drawn).first(fixed), true);
        return true;
    }
    // Taken back to where it was begun, or to where its lessons left it.
    if (step.begun()) {
        // Keeps the gestures already taken and drops only what was drawn since the current one
        // began.
        m_puzzle.clearNext(step.gestures[step.way][step.made].front().node);
    } else if (!actual.empty()) {
        m_puzzle.clearNext(actual.front());
    }
    return false;
}

void Tutorial::skip() {
    for (Step& step : m_steps) {
        // Must come before made changes, because next reads the gesture at made. The path it
        // returns runs to the end of that gesture, so it covers the nodes locked so far.
        if (step.begun()) m_puzzle.setLocked(step.next(0).drawn, false);
        step.way = std::max(step.way, 0);
        step.made = step.gestures[step.way].size();
    }
}

}  // namespace flow
