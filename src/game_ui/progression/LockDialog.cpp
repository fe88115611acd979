/*
 * Carries the locked subject, the purchase and the video trial for the dialogs built on it. A
 * dialog calls openDialog in its init and setSubject before anything that needs the lock record,
 * since lock looks it up by the combined id. From there two routes lead out: buy pays, announces
 * the unlock and closes, while the video button requests a video whose reward update picks up on a
 * later frame. An earned trial leaves through enterTrial, which posts the opener's message and
 * closes.
 */
#include "game_ui/progression/LockDialog.h"

#include "core/data/ConfigTables.h"
#include "core/sound/SoundManager.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "core/util/Format.h"
#include "engine/animation/NodeBuilder.h"
#include "engine/scene/Notifications.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/common/FloatingTip.h"
#include "game_ui/progression/LockPictures.h"
#include "game_ui/progression/rules/Locks.h"
#include "game_ui/progression/rules/Playable.h"
#include "game_ui/rewards/VideoButtons.h"
#include "game_ui/shop/ShopLayer.h"
#include "platform/MySdkTool.h"

namespace game_ui {

LockGameType offeredUnlock() {
    constexpr int kGroupWithoutTrials = 2;
    // A remote value of 2 gives Unlock; other values give UnlockOrTrial.
    const bool trials = sdkTool().myGetMixpanelCfgLong(platform::remote::kSortGame) != kGroupWithoutTrials;
    return trials ? LockGameType::UnlockOrTrial : LockGameType::Unlock;
}

bool LockDialog::admits(int game, int mode, int package) {
    if (isPlayable(globalData().gameName(game), mode, package)) return true;
    showFloatingTip(runningScene(), "zy_comming");
    // The opener may have cleared it for the dialog's opening.
    globalData().m_ifClick = true;
    return false;
}

bool LockDialog::openDialog(Spec spec, TrialEntry trial) {
    spec.dismissSound = Sfx::Button;
    if (!open(spec)) return false;
    m_trial = trial;
    // The button has no automatic sound or tap guard, because videoCallBackFunc picks its own
    // sound and calls takesTaps itself where a tap counts.
    onTap("video", [this] { videoCallBackFunc(); }, {.sound = std::nullopt, .guarded = false});
    // Without updates, neither the video's reward nor the discount's remaining time would be
    // noticed.
    setUpdating(true);
    return true;
}

// The id is derived from the other three, so all four must change together here.
void LockDialog::setSubject(int game, int mode, int package) {
    m_gameIndex = game;
    m_mode = mode;
    m_package = package;
    m_lockId = locks().CombineID(game, mode, package);
}

const GameLockData* LockDialog::lock() const {
    return findRow(g_mapGameLockData, m_lockId);
}

std::string LockDialog::gameName() const {
    return globalData().gameName(m_gameIndex);
}

void LockDialog::showPicture(bool wholeGame) {
    engine::Node& holder = get("Node_game");
    // Emptied first, so that a second call replaces the picture instead of stacking another on it.
    holder.removeAllChildren();
    holder.addChild(wholeGame ? createGamePicture(gameName()) : createPackagePicture(gameName(), m_mode, m_package));
}

bool LockDialog::affords(std::optional<int> price) {
    // No price counts as not affordable, so a lock that coins cannot open leaves the video as the
    // bright button.
    return price && core::store().get(key::kCoins) >= *price;
}

// A lock that opens by level or coins gives no price here; its dialog works that out itself.
std::optional<int> LockDialog::coinPrice() const {
    if (!lock() || lock()->lockKind != GameLockData::kByCoins) return std::nullopt;
    return lock()->needValue;
}

void LockDialog::offerTrial(bool offered, std::optional<int> price) {
    // Ready means the video for this very package was watched before, so a tap on the button
    // enters without another one.
    m_trialReady = offered && locks().isGameVideoTryWatched(m_gameIndex, m_mode, m_package);
    get("video").setVisible(offered);
    // With a price of 100 and 150 coins, "ok" keeps its look; with 50 coins it turns plain and the
    // video stands out.
    if (offered && isVideoFirst() && !affords(price)) setButtonLook(get("ok"), ButtonLook::Plain);
    if (!m_trialReady) return;
    engine::setPicture(get("video/icon"), "kit/icon/play.png");
    setTextKey(get("video/Text_15"), "enter");
}

bool LockDialog::packageHasTrial() const {
    const PackageInfo* package = globalData().getPackInfo(m_gameIndex, m_mode, m_package);
    return package && package->trial == PackageInfo::kVideoTrial;
}

// Needs a lock record, so callers check lock first. True means that coins were paid, which callers
// use to report a sale.
bool LockDialog::buy(int price, std::string_view eventSuffix) {
    const GameLockData& record = *lock();
    // The lock may have opened since the dialog was shown; then nothing is charged.
    if (locks().isOpen(record)) {
        dismiss();
        return false;
    }
    if (!locks().buy(record, price)) {
        // The shop lies above this dialog, which stays open so that the player can try again with
        // more coins.
        if (ShopLayer* shop = runningScene().addChild(ShopLayer::create(), kZOrder + 1)) shop->otherToShop();
        return false;
    }
    reportUnlock(record, eventSuffix);
    postUnlock(record);
    close();
    return true;
}

std::optional<int> LockDialog::discount() const {
    const int percent = core::store().get(key::kUnlockOfferPercent);
    // The offer counts if it names this game and its percent passes isDiscount.
    const bool runs = core::store().get(key::kUnlockOfferGame) == gameName() && isDiscount(percent);
    return runs ? std::optional(percent) : std::nullopt;
}

void LockDialog::showDiscountTag(std::optional<int> percent) {
    get("discount").setVisible(percent.has_value());
    // This pointer is also the switch for the countdown: update writes the time while it is set.
    m_offTimeText = percent ? &get("Text_off_time") : nullptr;
    if (percent) setFixedText(get("Text_off"), core::fillMarkers(localized("discountoff"), {*percent}));
}

void LockDialog::update(float /*seconds*/) {
    if (m_offTimeText) engine::setCaption(*m_offTimeText, globalData().getUnlockGameTimeString());
    // The closing check comes first, so a dialog on its way out does not take the reward.
    if (isClosing() || !sdkTool().takeVideoReward(platform::VideoRequest::LockTrial)) return;
    // Noted before entering, so that offerTrial finds the trial earned if the dialog is opened for
    // this package again.
    locks().setGameVideoTryWatched(m_gameIndex, m_mode, m_package);
    enterTrial();
}

void LockDialog::videoCallBackFunc() {
    MySdkTool& sdk = sdkTool();
    // An earned trial needs no rewarded video, so this path ends before the checks for one.
    if (m_trialReady) {
        if (!takesTaps()) return;
        core::play(Sfx::Button);
        sdk.offerBigAd(m_trial.adPlace);
        return enterTrial();
    }

    // The flag stays set, so this is called once per dialog however often the button is tapped.
    if (!std::exchange(m_videoAsked, true)) sdk.videoShouldShow(platform::VideoButton::Try);
    sdk.triggerVideoRate(platform::CoverageStep::Due);
    // Checked before takesTaps, so a tap with no video ready gets its sound and tip in any case.
    if (!sdk.myFetchIncentivizedVideo()) {
        core::play(Sfx::Refused);
        return showVideoLoadingTip(*this);
    }
    if (!takesTaps()) return;
    core::play(Sfx::Button);
    sdk.myGameAnalyticsEvent("Ads_1:Try_game:" + trialEventLabel());
    sdk.myGameAnalyticsEvent("Ads_1:3.0:Video_Try");
    // Must be the same request that update asks for, or the reward would not reach this dialog.
    sdk.myShowIncentivizedVideo(platform::VideoRequest::LockTrial, platform::VideoPlace::Try);
}

void LockDialog::enterTrial() {
    engine::notify(m_trial.message, packageNotice(gameName(), m_mode, m_package));
    close();
}

std::string LockDialog::trialEventLabel() const {
    // A whole game gives its name alone. A package gives the name, "_" and its name key, or
    // nothing after the "_" if it has no info.
    if (m_trial.adPlace == platform::AdPlace::Game) return gameName();
    const PackageInfo* package = globalData().getPackInfo(m_gameIndex, m_mode, m_package);
    return gameName() + "_" + (package ? package->nameKey : "");
}

}  // namespace game_ui
