/*
 * Asks for a rating and sends the player on by the number of stars: a low one to the feedback
 * form, a high one to the platform's rating prompt. Each step is reported, and the follow-up is
 * handed to `close` as its callback.
 */
#include "game_ui/dialogs/RateStars.h"

#include <fmt/core.h>

#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/animation/NodeBuilder.h"
#include "game_ui/dialogs/RateStarsMail.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

constexpr int kStarCount = 5;
// The lowest count that leads to the rating prompt: 3 stars open the form, 4 and 5 the prompt.
constexpr int kStarsForStore = 4;
constexpr float kFeedbackDelay = 0.2f;
constexpr int kFeedbackDepth = 30;

std::string starName(int number) {
    return fmt::format("stars/star{}", number);
}

void report(const std::string& step) {
    sdkTool().myTGAEvent("Rate", {"Step"}, {step});
    sdkTool().myGameAnalyticsEvent("Process:Rate:" + step);
}

void askForReason() {
    // Guarded taps stay off while the form is on its way.
    globalData().m_ifClick = false;
    // The timer belongs to the running scene, so it does not depend on the board that is closing.
    runningScene().after(kFeedbackDelay, "showRateStarMail",
                         [] { runningScene().addChild(RateStarsMail::create(), kFeedbackDepth); });
}

}  // namespace

bool RateStars::init() {
    if (!open({.layout = "beta2/Layer_rate.csb",
               .layer = "RateStars",
               .back = msg::kRateStarsBack,
               .dismissSound = Sfx::Button}))
        return false;
    report("Show");
    onTap("next_time", [this] { dismiss(); });
    for (int count = 1; count <= kStarCount; ++count) onTap(starName(count), [this, count] { selectStar(count); });
    return true;
}

void RateStars::dismiss() {
    report("Exit");
    // Only leaving without a rating restarts this count; choosing a star does not touch it.
    close([] { globalData().m_levelsSolvedForPop = 0; });
}

void RateStars::selectStar(int count) {
    // Stored for any number of stars, before the board closes.
    core::store().set(key::kRatingAnswered, true);
    report(fmt::format("Star_{}", count));
    // Fills the chosen star and all before it: a tap on the third fills 1, 2 and 3.
    for (int number = 1; number <= count; ++number) {
        engine::setPicture(get<Node>(starName(number)), "uiResBeta2/rate_star1.png");
    }
    if (count < kStarsForStore) return close(askForReason);
    close([] { sdkTool().myShowRateApp(); });
}

}  // namespace game_ui
