#include "games/connect/rules/Tutorial.h"

#include <algorithm>
#include <ranges>

namespace flow {

Tutorial::Tutorial(Puzzle& puzzle) : m_puzzle(puzzle) {
    const std::vector<Path>& answer = puzzle.level().answer;
    for (int step = 0; step < std::ssize(answer); ++step) {
        const Path& path = answer[step];
        for (const Gesture& gesture : gesturesFor(puzzle.board(), path)) {
            const auto last = std::ranges::find(path, gesture.back().node);
            m_lessons.push_back({step, gesture, Path(path.begin(), last + 1)});
        }
    }
}

bool Tutorial::shows(Target target) const {
    return std::ranges::count(lesson().gesture, target) > 0;
}

bool Tutorial::drawsWholePath() const {
    const Lesson& now = lesson();
    return !now.continues() && m_puzzle.paths().isDot(now.drawn.back()) && !now.gesture.back().warpCell;
}

bool Tutorial::allowsStart(Target touched) const {
    return touched == lesson().gesture.front() || (drawsWholePath() && touched == Target{lesson().drawn.back()});
}

bool Tutorial::check() {
    const Paths& paths = m_puzzle.paths();
    const Path& wanted = lesson().drawn;
    const Path& actual = paths.of(paths.colourAt(wanted.front()));
    const bool followed = std::ranges::mismatch(wanted, actual).in1 == wanted.end();
    const bool reversed = drawsWholePath() && std::ranges::equal(wanted, actual | std::views::reverse);
    if (!followed && !reversed) {
        // A whole path begun at its far end is taken back to that dot; any other to where the lesson begins.
        const bool fromFarEnd = drawsWholePath() && !actual.empty() && actual.front() == wanted.back();
        m_puzzle.clearNext(fromFarEnd ? wanted.back() : lesson().gesture.front().node);
        return false;
    }
    // The end of an unfinished path stays free: the next lesson starts there.
    const std::size_t fixed = paths.isDot(wanted.back()) ? wanted.size() : wanted.size() - 1;
    m_puzzle.setLocked(std::span(wanted).first(fixed), true);
    ++m_next;
    return true;
}

void Tutorial::skip() {
    if (!finished() && lesson().continues()) m_puzzle.setLocked(lesson().drawn, false);
    m_next = m_lessons.size();
}

}  // namespace flow
