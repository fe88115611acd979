#pragma once

#include <set>

namespace platform {

/// How far a player has come in this run.
enum class FunnelStep {
    None,
    FirstEvent,
    FirstGameChosen,
    GameChosen,
    PuzzleStarted,
    BackHome,
    Purchase,
    InterstitialShown,
    InterstitialDue,
    VideoWatched,
};

/// Keeps the latest step. The first event counts once; an ad step replaces another only the first time.
class Funnel {
public:
    void reach(FunnelStep step) {
        const bool firstTime = m_reached.insert(step).second;
        const bool repeatable = step != FunnelStep::FirstEvent && !(isAdStep(step) && isAdStep(m_nFunnelStep));
        if (firstTime || repeatable) m_nFunnelStep = step;
    }

    FunnelStep step() const { return m_nFunnelStep; }

private:
    static bool isAdStep(FunnelStep step) { return step >= FunnelStep::InterstitialShown; }

    FunnelStep m_nFunnelStep = FunnelStep::None;
    std::set<FunnelStep> m_reached;
};

}  // namespace platform
