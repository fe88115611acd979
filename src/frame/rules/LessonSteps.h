#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace frame {

/// The steps of a lesson whose answer may be made in any order. The hand shows the first step not yet made; a move
/// that makes any step left is taken, and the lesson ends when every step is made.
class LessonSteps {
public:
    explicit LessonSteps(int count = 0) : m_made(count, false) {}

    int count() const { return static_cast<int>(m_made.size()); }
    bool made(int step) const { return step >= 0 && step < count() && m_made[step]; }
    /// How many steps are made.
    int madeCount() const;
    bool finished() const { return !next(); }

    /// The first step not yet made, which the hand shows; none once all are.
    std::optional<int> next() const;
    /// Makes the first step left that `fits` the player's move and answers it; none, and nothing changes, when no step
    /// left fits.
    std::optional<int> take(const std::function<bool(int step)>& fits);
    /// Whether some step left fits.
    bool anyFits(const std::function<bool(int step)>& fits) const;
    /// Makes every step, as when the lesson is skipped.
    void finish();

private:
    std::vector<bool> m_made;
};

}  // namespace frame
