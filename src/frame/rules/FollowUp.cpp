/*
 * Chooses the one popup that follows a solved level by testing the rules in a fixed order, and
 * tells which choices leave room for an interstitial.
 */
#include "frame/rules/FollowUp.h"

namespace frame {
namespace {

constexpr int kLevelsBetweenRatingQuestions = 20;
constexpr int kLevelsForNewPlayerBox = 15;
constexpr int kLevelsForThemeTip = 5;

}  // namespace

FollowUp chooseFollowUp(const FollowUpFacts& facts) {
    if (facts.unlockDue) return FollowUp::Unlock;
    if (!facts.rated && facts.levelsSinceRatingAsked >= kLevelsBetweenRatingQuestions) return FollowUp::Rating;
    if (!facts.newPlayerBoxOffered && facts.levelsPassed >= kLevelsForNewPlayerBox) return FollowUp::NewPlayerBox;
    // Must stay behind the rules above, since the call has an effect: with 15 levels passed and
    // the box not yet offered, it is not reached. An empty function counts as not due.
    if (facts.loginDue && facts.loginDue()) return FollowUp::Login;
    if (!facts.themeTipShown && facts.levelsPassed >= kLevelsForThemeTip) return FollowUp::ThemeTip;
    return FollowUp::None;
}

bool allowsInterstitial(FollowUp followUp) {
    return followUp == FollowUp::None || followUp == FollowUp::ThemeTip;
}

}  // namespace frame
