/*
 * After a level, picks and opens the one popup that is due, and separately starts a discount on a
 * game with a coin lock. Both entry points gather facts from the store and the global state, leave
 * the decision to a rule function, and then act on it. Offers that are recorded here are written
 * to the store before their popup opens, so the record holds however the popup ends.
 */
#include "frame/result/FollowUpPopups.h"

#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "core/util/CommUtils.h"
#include "engine/scene/Notifications.h"
#include "frame/LevelRef.h"
#include "frame/rules/UnlockDiscount.h"
#include "game_ui/common/CoinEffects.h"
#include "game_ui/common/WhileAlive.h"
#include "game_ui/dialogs/RateStars.h"
#include "game_ui/dialogs/cloud/CloudDataManager.h"
#include "game_ui/progression/LockGameLevel.h"
#include "game_ui/progression/UnlockGame.h"
#include "game_ui/progression/rules/Locks.h"
#include "game_ui/rewards/GetCoinsLayer.h"
#include "game_ui/shop/PackOffer.h"
#include "game_ui/shop/ThemeTip.h"
#include "platform/MySdkTool.h"

namespace frame {
namespace {

using core::store;
using game_ui::globalData;
using game_ui::locks;

constexpr int kOnSceneZ = 30;
constexpr int kOnPanelZ = 12;
constexpr int kLevelsForNotificationPrompt = 11;

void offerNewPlayerBox(engine::Node& panel) {
    auto& global = globalData();
    // The two flags and the start of the countdown are stored together, so a box on offer has its
    // time running.
    store().transaction([&] {
        store().set(key::kNewPlayerBoxWasOffered, true);
        store().set(key::kNewPlayerBoxOnOffer, true);
        global.checktime_newplayerbox(global.getCurTime_sec());
    });
    global.m_newPlayerBoxCountDownText = CommUtils::getTimeWithHours(core::CountDowns::kNewPlayerBoxSeconds);
    // Has to follow the transaction: the in-game box answers by reading kNewPlayerBoxOnOffer from
    // the store, and would stay hidden if it were still false.
    engine::notify(msg::kShowNewPlayerBox);

    auto* offer = game_ui::runningScene().addChild(game_ui::NewPlayerBoxLayer::create(), kOnSceneZ);
    if (!offer) return;
    // The offer lies on the scene, not on the panel, so the burst is tied to the panel, which may
    // be gone by the time the coins are shown.
    const auto coinsBoom = game_ui::whileAlive(&panel, [&panel] { game_ui::burstCoins(panel); });
    offer->setBackFunc([coinsBoom](int coins, int /*kind*/) { game_ui::GetCoinsLayer::show(coins, coinsBoom); });
}

void askForLogin(engine::Node& panel) {
    // Cleared before the layer is created, so the question is not put again after the next level.
    store().set(key::kMayAskCloudLogin, false);
    if (auto* host = panel.addChild(game_ui::CloudDataManager::create(), kOnPanelZ)) host->setAskLoginFb();
}

// Counts the classic levels passed, plus those in extension packages that need no coins to unlock.
// With 12 classic levels, 5 in an open package and 3 in a locked one, the result is 17.
int passedWithoutCoinLock(int game) {
    const auto& global = globalData();
    int passed = global.getGamePasslevel_model(game, kClassicMode);
    for (int package = 0; package < global.gameInfo(game)->extensionPackages; ++package) {
        if (locks().isGameNeedCoinUnlock_Package(game, kExtensionMode, package)) continue;
        passed += global.getGamePassLevelNew(game, kExtensionMode, package);
    }
    return passed;
}

}  // namespace

FollowUp showPopLayer(engine::Node& panel) {
    auto& global = globalData();
    const int unlocked = game_ui::GetUnlockGameIDByLevel(global.m_playerLevel, true, true);
    // `loginDue` is a function, so the login check runs only if the rule asks for it, and then
    // only if the stored flag still allows the question.
    const FollowUpFacts facts{
        .unlockDue = unlocked != game_ui::LockRules::kNoLock,
        .rated = store().get(key::kRatingAnswered),
        .levelsSinceRatingAsked = global.m_levelsSolvedForPop,
        .newPlayerBoxOffered = store().get(key::kNewPlayerBoxWasOffered),
        .themeTipShown = store().get(key::kThemeTipShown),
        .levelsPassed = global.getAllPassLevel(),
        .loginDue = [&] { return store().get(key::kMayAskCloudLogin) && global.checkLoginFB(true); },
    };
    const FollowUp choice = chooseFollowUp(facts);
    // Named rather than temporary, so that it lives until the function returns and spans the popup
    // opened in the switch.
    const game_ui::Popup::Unasked unasked;
    switch (choice) {
        case FollowUp::Unlock: game_ui::UnlockGame::show(unlocked); break;
        case FollowUp::Rating: game_ui::runningScene().addChild(game_ui::RateStars::create(), kOnSceneZ); break;
        case FollowUp::NewPlayerBox: offerNewPlayerBox(panel); break;
        case FollowUp::Login: askForLogin(panel); break;
        case FollowUp::ThemeTip:
            store().set(key::kThemeTipShown, true);
            panel.addChild(game_ui::ThemeTip::create(), kOnPanelZ);
            break;
        case FollowUp::None:
            // An exact match: the prompt comes only when the total is 11 and no popup was chosen.
            if (facts.levelsPassed == kLevelsForNotificationPrompt) sdkTool().myNotificationSettingNew();
            break;
    }
    return choice;
}

void ifShowUnlockGameOffTips() {
    auto& global = globalData();
    const LevelRef level = LevelRef::current();
    const std::string game = level.gameName();
    // Read once, so that the time tested by the rule is the same one stored as the last offer.
    const std::int64_t now = global.getCurTime_sec();
    // The store holds a single kUnlockOfferGame, so an offer running for one game counts as
    // running for every other.
    if (!unlockOfferDue(
            {.salesEnabled = sdkTool().myGetFrieBaseCfgLong_real(platform::remote::kSaleOpen) == 1,
             .packageHasCoinLock = locks().isGameNeedCoinUnlock_Package(level.game, level.mode, level.package),
             .offerRunning = store().get(key::kUnlockOfferGame) != key::kNoUnlockOffer,
             .levelsPassed = passedWithoutCoinLock(level.game),
             .lastOffer = global.getGameUnlockOffTipTime(game),
             .now = now})) {
        return;
    }
    // Game, time and percentage are stored together. The percentage is fixed now, from the present
    // balance and whether the starter pack is on offer, and later changes to either do not alter
    // it here.
    store().transaction([&] {
        store().set(key::kUnlockOfferGame, game);
        global.saveGameUnlockOffTipTime(game, now);
        store().set(key::kUnlockOfferPercent,
                    getGameOff(store().get(key::kCoins), store().get(key::kNewPlayerBoxOnOffer)));
    });
    global.setUnlockGameBoxTime(core::CountDowns::kUnlockOfferSeconds);
    // Sent once the offer and its time are set, so that whoever answers finds them in place.
    engine::notify(msg::kShowExtraBox);
    const game_ui::Popup::Unasked unasked;
    game_ui::LockGameLevel::show(level.game, game_ui::LockGameType::Unlock, true);
    sdkTool().myGameAnalyticsEvent("Reduction:Show_" + level.gameTitle());
}

}  // namespace frame
