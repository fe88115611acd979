#include "game_ui/home/StartPopups.h"

#include <algorithm>
#include <vector>

#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/UserFileData.h"
#include "engine/scene/Notifications.h"
#include "game_ui/common/Taps.h"
#include "game_ui/common/WhileAlive.h"
#include "game_ui/dialogs/NetTip.h"
#include "game_ui/dialogs/News.h"
#include "game_ui/dialogs/SaveTroubleTip.h"
#include "game_ui/home/StartLayer.h"
#include "game_ui/home/TopLayer.h"
#include "game_ui/rewards/EveryDayCoins.h"
#include "game_ui/rewards/IfContinue.h"
#include "game_ui/shop/ChristmasShow.h"
#include "game_ui/shop/PackOffer.h"
#include "platform/HvPushAd.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

using engine::Node;
using engine::Ref;

constexpr int kPopupZ = 30;
constexpr int kContinueZ = 31;
constexpr int kNetTipZ = 40;
constexpr int kSaveTroubleZ = 41;
/// Renewed in every frame that a pop-up waits for coins, and let go when it opens.
constexpr float kCoinsHoldSeconds = 0.5f;

Ref<Node> dailyReward(EveryDayCoins::Kind kind, std::function<void(int)> coinsBack) {
    const Ref<EveryDayCoins> popup = EveryDayCoins::create();
    popup->initIndex(kind);
    popup->setBackFunc(std::move(coinsBack));
    return popup;
}

/// Under the cloud flow or the consent dialog a popup would play unseen or take the back key, and over the identity
/// check it could lead past it. Over the quit question it could open a screen of the home screen's own, which the
/// question would then cover while the back key went to the screen.
bool mustWait() {
    const auto isOpen = [](const char* layer) { return std::ranges::count(globalData().m_openLayers, layer) > 0; };
    const bool consentComes = sdkTool().m_gdprDialogPending && sdkTool().m_attState != platform::AttState::Answered;
    return consentComes || isOpen("PrivacyPolicy") || isOpen("CloudDataManager") || isOpen("CheckIDLayer") ||
           isOpen("ExitLayer");
}

std::vector<AddedPopup>& addedPopups() {
    static std::vector<AddedPopup> popups;
    return popups;
}

}  // namespace

void StartPopups::addPopup(AddedPopup popup) {
    addedPopups().push_back(std::move(popup));
}

void StartPopups::removeAddedPopups() {
    addedPopups().clear();
}

StartPopups::StartPopups(StartLayer& screen, TopLayer& top) : m_screen(screen), m_top(top) {
    struct Row {
        const char* message;
        Builder build;
        int z = kPopupZ;
    };
    constexpr Row kRows[] = {
        {msg::kStartPop1, &StartPopups::rewardCalendar},
        {msg::kStartPop2, &StartPopups::dailyGift},
        {msg::kStartPop3, &StartPopups::christmasShow},
        {msg::kStartPop4, &StartPopups::news},
        {msg::kStartPop5, &StartPopups::continuePrompt, kContinueZ},
        {msg::kStartPop6, &StartPopups::halloweenGift},
    };
    for (const Row& row : kRows) observe(row.message, [this, row] { open(row.build, row.z); });
    for (const AddedPopup& row : addedPopups()) {
        observe(row.message,
                [this, build = row.build, z = row.z] { open([this, build] { return build(m_screen, m_top); }, z); });
    }
    observe(msg::kNetTip, [this] { createNetCheckTip(); });
    // After the first start pop-up, so that the tip, which lies in front, is also the one that the back key closes.
    after(0, [this] { createNetCheckTip(); });
    if (auto trouble = core::store().takeLoadTrouble(); trouble.kind != LoadTrouble::Kind::None) {
        m_saveTrouble = std::move(trouble);
        open(&StartPopups::saveTrouble, kSaveTroubleZ);
    }
}

void StartPopups::open(Builder build, int z) {
    open([this, build] { return (this->*build)(); }, z);
}

void StartPopups::open(std::function<engine::Ref<engine::Node>()> build, int z) {
    after(0, [this, build = std::move(build), z] {
        // Behind the network tip a pop-up would be hidden, and yet be the one that the back key closes.
        if (mustWait() || std::ranges::count(globalData().m_openLayers, "NetTip") > 0) return open(build, z);
        // The coins that the last pop-up paid fly in front of everything; the next one waits until they have landed,
        // and the home screen, which it will cover, takes no tap meanwhile.
        if (m_top.coinsInFlight()) {
            m_holdsForCoins = true;
            holdClicks(*this, kCoinsHoldSeconds);
            return open(build, z);
        }
        if (std::exchange(m_holdsForCoins, false)) {
            dropClickHold(*this);
            globalData().m_ifClick = true;
        }
        m_screen.parent()->addChild(build(), z);
    });
}

std::function<void(int)> StartPopups::coinsBack() {
    return whileAlive(this, [this](int coins) { m_top.getCoinsBack(coins); });
}

Ref<Node> StartPopups::rewardCalendar() {
    return dailyReward(EveryDayCoins::Kind::Calendar, coinsBack());
}

Ref<Node> StartPopups::dailyGift() {
    return dailyReward(EveryDayCoins::Kind::DailyGift, coinsBack());
}

Ref<Node> StartPopups::christmasShow() {
    const Ref<ChristmasShow> show = ChristmasShow::create();
    if (!show) return nullptr;
    show->setGetCoinsFunc(coinsBack());
    show->setExtraBoxPosition(m_top.extraBox2WorldPos());
    return show;
}

Ref<Node> StartPopups::news() {
    const Ref<News> popup = News::create();
    if (popup) popup->setIfStartPop(true);
    return popup;
}

Ref<Node> StartPopups::continuePrompt() {
    const Ref<IfContinue> prompt = IfContinue::create();
    if (!prompt) return nullptr;
    prompt->setGotoLastGame(whileAlive(this, [this](int game, int mode, int package, int level) {
        m_screen.gotoLevel({game, mode, package, level});
    }));
    return prompt;
}

Ref<Node> StartPopups::halloweenGift() {
    engine::notify(msg::kShowExtraBox);
    const Ref<HalloweenGift> offer = HalloweenGift::create();
    if (offer) offer->setPopBackFunc(coinsBack());
    return offer;
}

void StartPopups::createNetCheckTip() {
    if (!globalData().m_ifNetCheckTip || m_net_tip_shown || sdkTool().myIsNetworkConnected()) return;
    m_net_tip_shown = true;
    Node* promotion = HvPushAd::GetInstance()->GetWindowGame(false);
    if (promotion && sdkTool().getShowLocalPush()) promotion->removeFromParent();
    open(&StartPopups::netTip, kNetTipZ);
}

Ref<Node> StartPopups::saveTrouble() {
    return SaveTroubleTip::create(m_saveTrouble);
}

Ref<Node> StartPopups::netTip() {
    const Ref<NetTip> tip = NetTip::create();
    if (tip) tip->setCloseFunc(whileAlive(this, [this] { m_net_tip_shown = false; }));
    return tip;
}

}  // namespace game_ui
