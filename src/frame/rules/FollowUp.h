#pragma once

#include <functional>

namespace frame {

/// The one popup that may follow the level-complete panel.
enum class FollowUp { None, Unlock, Rating, NewPlayerBox, Login, ThemeTip };

/// What the choice depends on.
struct FollowUpFacts {
    bool unlockDue = false;
    bool rated = false;
    int levelsSinceRatingAsked = 0;
    bool newPlayerBoxOffered = false;
    bool themeTipShown = false;
    int levelsPassed = 0;
    /// Asked only when no earlier rule applies, because asking uses up the day's question.
    std::function<bool()> loginDue;
};

/// The first of the rules that applies, in the order of the enumeration.
FollowUp chooseFollowUp(const FollowUpFacts& facts);

/// A dialog claims the screen, so no interstitial may come on top of it.
bool allowsInterstitial(FollowUp followUp);

}  // namespace frame
