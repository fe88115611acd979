/*
 * Keeps one flag for each step of a lesson and answers from these flags alone, so progress needs
 * no separate counter.
 */
#include "frame/rules/LessonSteps.h"

#include <algorithm>

namespace frame {

int LessonSteps::madeCount() const {
    return static_cast<int>(std::ranges::count(m_made, true));
}

std::optional<int> LessonSteps::next() const {
    const auto left = std::ranges::find(m_made, false);
    if (left == m_made.end()) return std::nullopt;
    return static_cast<int>(left - m_made.begin());
}

// Only the first fitting step is made, even if the move fits several. Made steps are skipped
// before `fits` is called, so repeating a move cannot count the same step twice.
std::optional<int> LessonSteps::take(const std::function<bool(int step)>& fits) {
    for (int step = 0; step < count(); ++step) {
        if (m_made[step] || !fits(step)) continue;
        m_made[step] = true;
        return step;
    }
    return std::nullopt;
}

bool LessonSteps::anyFits(const std::function<bool(int step)>& fits) const {
    for (int step = 0; step < count(); ++step) {
        if (!m_made[step] && fits(step)) return true;
    }
    return false;
}

void LessonSteps::finish() {
    m_made.assign(m_made.size(), true);
}

}  // namespace frame
