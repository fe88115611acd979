/*
 * Sells one continuation of an ended run while a countdown runs. The host hands over the game-over
 * text and two callbacks after creation. Paying calls the revive callback, while dismissing or
 * running out of time gives the text to the other one. Both paths first ask whether the layer is
 * already closing, so a run gets a single outcome.
 */
#include "minigames/host/SubGameReviveLayer.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/sound/SoundManager.h"
#include "core/state/Messages.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "core/text/Localization.h"
#include "engine/animation/NodeBuilder.h"
#include "engine/graphics/RadialProgress.h"
#include "engine/scene/Notifications.h"
#include "engine/widgets/Widget.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/common/FloatingTip.h"
#include "minigames/base/HubState.h"
#include "minigames/base/MiniGames.h"

namespace game_ui {
namespace {

using minigames::hub;

constexpr float kSettleSeconds = 0.6f;
// Compared with the time left, not the time gone: of 4 seconds, the close button appears after
// about 1.5.
constexpr float kDeclineShownBelow = 2.5f;
constexpr char kSettleTimer[] = "gamerevive_m_click";

}  // namespace

bool SubGameReviveLayer::init() {
    // It leaves the back key alive: the player may decline at once.
    if (!open({.layout = "subUI/SubGameReviveLayer.csb",
               .layer = "SubGameReviveLayer",
               .back = msg::kSubReviveBack,
               .speed = 1.3f,
               .clearsClick = false,
               .setsClickWhenOpen = false,
               .dismissSound = Sfx::Button})) {
        return false;
    }
    setUpdating(true);
    after(kSettleSeconds, kSettleTimer, [] { hub().m_canClick = true; });
    // Despite its name, this button spends coins and starts no video.
    onTap("video", [this] { videoCallBackFunc(); }, {.guarded = false});
    get("close").setVisible(false);

    engine::Node& circle = get("pross/circle");
    m_countdownRing = circle.addChild(engine::RadialProgress::create("subRes/yx_icon.png"));
    // The negative x scale mirrors the ring, so it runs down in the opposite direction.
    m_countdownRing->setScale({-1, 1});
    m_countdownRing->setPercent(100);
    m_countdownRing->setColor(Color::rgb(255, 219, 75));
    setFixedText(get("title"), localized("sub_revive_title"));
    // Keeps the picture number within the list of games: -1 becomes 0, and a number past the end
    // becomes the last game's.
    const int game = std::clamp(hub().m_curGameIndex, 0, static_cast<int>(minigames::miniGames().size()) - 1);
    engine::setPicture(get("pross/heart"), fmt::format("subRes/revive_board_{}.png", game));
    return true;
}

void SubGameReviveLayer::SetReviveFunc(std::string gameOver, Callback revive,
                                       std::function<void(const std::string&)> gameOverFunc) {
    m_gameOverMsg = std::move(gameOver);
    m_reviveFunc = std::move(revive);
    m_gameOverFunc = std::move(gameOverFunc);
}

void SubGameReviveLayer::videoCallBackFunc() {
    if (isClosing()) return;
    UserFileData& store = core::store();
    // Exactly 100 coins are enough and leave 0. With 99 the tip appears and the countdown goes on.
    if (store.get(key::kCoins) < kPrice) {
        showFloatingTip(*this, "No_More_Coins", &get("video"));
        return;
    }
    // Checked before the payment, so that no coins are taken when nobody can revive the run.
    if (!m_reviveFunc) return;
    store.add(key::kCoins, -kPrice);
    engine::notify(msg::kUpdateGameCoins);
    // The game stores the revived run at once, so that the coins are not paid for nothing.
    m_reviveFunc();
    // A payment in the first 0.6 seconds comes before the settle timer has fired, so the tap flag
    // is set here before the layer closes.
    if (isScheduled(kSettleTimer)) hub().m_canClick = true;
    closeAtOnce();
}

void SubGameReviveLayer::dismiss() {
    if (isClosing()) return;
    // The text and the callback are copied into the closing step, which then needs no member of
    // this layer.
    const std::string gameOver = m_gameOverMsg;
    const auto gameOverFunc = m_gameOverFunc;
    closeAtOnce([gameOverFunc, gameOver] {
        if (gameOverFunc) gameOverFunc(gameOver);
    });
}

void SubGameReviveLayer::update(float seconds) {
    if (isClosing()) return;
    m_timeLeft -= seconds;
    // Four seconds map to 100 percent at 25 a second, so 2 seconds left show 50. The lower bound
    // stops the last frame from going below zero.
    m_countdownRing->setPercent(std::max(0.f, m_timeLeft * 25));
    if (m_timeLeft < kDeclineShownBelow) get("close").setVisible(true);
    if (m_timeLeft <= 0) dismiss();
}

}  // namespace game_ui
