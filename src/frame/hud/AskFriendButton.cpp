/*
 * Counts down to a reminder animation, which plays when the time runs out if there was a touch
 * since the last one, and on a tap holds clicks for a moment and takes a screenshot of the puzzle.
 */
#include "frame/hud/AskFriendButton.h"

#include <utility>

#include "engine/animation/Skeleton.h"
#include "frame/Analytics.h"
#include "frame/IGameBase.h"
#include "game_ui/common/Taps.h"
#include "platform/MySdkTool.h"

namespace frame {
namespace {

constexpr float kReminderSeconds = 30;
constexpr float kCaptureSeconds = 1;

}  // namespace

AskFriendButton::AskFriendButton(engine::Node& screen, engine::Node& button)
    : m_screen(screen), m_pAskSpine(button.get<engine::Skeleton>("spine")) {
    game_ui::watchTouches(button, [this] { m_touched = true; });
    rest();
}

void AskFriendButton::tapped(IGameBase* puzzle) {
    game_ui::holdClicks(m_screen, kCaptureSeconds);
    if (puzzle) puzzle->clearBeyondLine();
    reportButton("Play_Ask");
    sdkTool().myTakeScreenshot_Ingame();
}

void AskFriendButton::rest() {
    m_askIdleTime = kReminderSeconds;
}

void AskFriendButton::update(float seconds) {
    m_askIdleTime -= seconds;
    if (m_askIdleTime > 0) return;
    rest();
    // The timer has already restarted, so without a touch the question comes up again 30 seconds
    // later; m_touched starts true, which lets the first reminder through.
    if (!std::exchange(m_touched, false)) return;
    m_pAskSpine.play("standby");
    m_pAskSpine.queue("static");
}

}  // namespace frame
