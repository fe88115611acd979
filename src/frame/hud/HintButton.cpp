/*
 * Drives the hint button's animation, price skin and countdown. The idle timer in update makes the
 * button shine, and update also picks up the flag in the shared global data that says the price
 * offer has ended. The price is read from the same global data on each call, so it follows the
 * offer without being told.
 */
#include "frame/hud/HintButton.h"

#include <utility>

#include <fmt/core.h>

#include "base/Random.h"
#include "core/state/UIGlobalData.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/Label.h"
#include "game_ui/common/LanguageSkins.h"
#include "game_ui/common/Taps.h"

namespace frame {
namespace {

using game_ui::globalData;

constexpr int kPrice = 15;
constexpr int kOfferPrice = 12;
constexpr float kRestAfterJump = 60;
constexpr char kCountDownTimer[] = "setHitOffStr";
constexpr game_ui::LanguageSkins kPriceSkins{"en", "ja", "it", "fr", "es", "pt", "ch", "ch", "de", "ko", "ru"};

}  // namespace

HintButton::HintButton(engine::Node& button)
    : m_hintAnim(button.get<engine::Skeleton>("spine")),
      m_hintOffTime(button.get<engine::Label>("offtime")),
      m_hintOffPlate(button.get("offplate")),
      m_hintIdleTime(Random::shared().between(20, 39)) {
    // An offer that ended before this screen was built is no news to it.
    globalData().m_ifHintOffEnded = false;
    setHitSkin(globalData().m_ifHintOffRunning);
    game_ui::watchTouches(button, [this] { m_touched = true; });
}

int HintButton::price() {
    return globalData().m_ifHintOffRunning ? kOfferPrice : kPrice;
}

void HintButton::setUsable(bool usable) {
    m_ifHintUsable = usable;
    m_hintAnim.play(usable ? "static" : "nohint");
}

void HintButton::hitJump() {
    // The jump is the call; the shine that follows its rest waits, as the first one did, for a touch after it.
    m_touched = false;
    m_hintIdleTime = kRestAfterJump;
    m_hintAnim.play("tips");
    m_hintAnim.queue(m_ifHintUsable ? "static" : "nohint");
}

void HintButton::update(float seconds) {
    m_hintIdleTime -= seconds;
    // While the hint is unusable the time keeps running below zero, so the shine can come on the
    // first update after it becomes usable. Without a touch the wait just starts over.
    if (m_hintIdleTime <= 0 && m_ifHintUsable) {
        if (std::exchange(m_touched, false)) m_hintAnim.play("hint");
        m_hintIdleTime = Random::shared().between(30, 59);
    }
    if (std::exchange(globalData().m_ifHintOffEnded, false)) setHitSkin(false);
}

void HintButton::setHitSkin(bool halfPrice) {
    m_hintAnim.setSkin(fmt::format("{}{}", game_ui::languageSkin(kPriceSkins), halfPrice ? "_half" : ""));
    m_hintOffTime.setVisible(halfPrice);
    m_hintOffPlate.setVisible(halfPrice);
    // The old timer goes in both cases. An offer then writes its text at once, so that the label
    // is not stale until the first tick.
    m_hintOffTime.cancel(kCountDownTimer);
    if (!halfPrice) return;
    setHitOffStr();
    m_hintOffTime.every(1, kCountDownTimer, [this] { setHitOffStr(); });
}

void HintButton::setHitOffStr() {
    const int left = globalData().m_hintOffCountDown;
    // Hours are dropped: 3725 seconds gives 62 % 60 = 2 minutes and 5 seconds, shown as 02:05.
    m_hintOffTime.setText(fmt::format("{:02}:{:02}", left / 60 % 60, left % 60));
}

}  // namespace frame
