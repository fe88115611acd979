/*
 * Drives the present boxes of the top bar, each a group of nodes with a present, a tap area and a
 * time. The base class wires the tap and the language change, calls `start`, and then calls `tick`
 * at once and every second. The derived boxes count down values in the global data, which other
 * screens can read, and show, hide or re-skin their present to match. Rewards travel back through
 * callbacks to the bar, which receives the coins.
 */
#include "game_ui/home/GiftBoxes.h"

#include <algorithm>
#include <utility>

#include "base/Clock.h"
#include "base/Random.h"
#include "core/sound/SoundManager.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "core/util/CommUtils.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Input.h"
#include "engine/scene/Notifications.h"
#include "engine/widgets/Widget.h"
#include "frame/Analytics.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/common/LanguageSkins.h"
#include "game_ui/common/MainLayer.h"
#include "game_ui/common/ShellButtons.h"
#include "game_ui/common/Taps.h"
#include "game_ui/common/WhileAlive.h"
#include "game_ui/home/TopLayer.h"
#include "game_ui/home/rules/TopBarRules.h"
#include "game_ui/rewards/EveryDayCoins.h"
#include "game_ui/rewards/GetCoinsLayer.h"
#include "game_ui/shop/PackOffer.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

constexpr int kStarterOfferZ = 10;
constexpr int kFreeGiftZ = 30;
constexpr int kHolidayOfferZ = 40;
constexpr float kFirstRockSeconds = 10;
constexpr float kExtraBoxTempo = 0.5f;

}  // namespace

// The box works on nodes that belong to the bar and keeps references to them, so it must not
// outlive the bar.
CountDownBox::CountDownBox(TopLayer& bar, const char* group)
    : m_bar(bar), m_group(bar.get(group)), m_time(m_group.get("time")) {}

bool CountDownBox::init() {
    // The tap is silent here because the boxes choose their own sound, such as the refusal of a
    // gift that is not ready.
    m_bar.onTap(m_group.get<engine::Widget>("1"), [this] { onTapped(); }, {.sound = std::nullopt});
    observe(msg::kUpdateLanguage, [this] {
        if (m_present) m_present->setSkin(languageSkin());
    });
    // `start` has to come before the first `tick`: the free gift's tick uses `m_present`
    // unchecked, and `start` creates it.
    start();
    tick();
    every(1, "tick", [this] { tick(); });
    return true;
}

// Replaces the present, so a group holds one at most. It leaves the group's visibility alone,
// which `showOffer` changes.
engine::Skeleton& CountDownBox::setPresent(const char* file) {
    if (m_present) m_present->removeFromParent();
    m_present = m_group.get("present").addChild(engine::Skeleton::create(file));
    return *m_present;
}

engine::Skeleton& CountDownBox::showOffer(const char* file) {
    engine::Skeleton& present = setPresent(file);
    present.setSkin(languageSkin());
    present.play("gift1", true);
    m_group.setVisible(true);
    return present;
}

void CountDownBox::hideBox() {
    // The pointer is cleared as the node goes, so a later language change finds no present, and
    // hiding a hidden box does no harm.
    if (m_present) std::exchange(m_present, nullptr)->removeFromParent();
    m_group.setVisible(false);
}

// Returns the text it shows, so that callers can publish the same string in the global data.
std::string CountDownBox::showTime(int seconds) {
    const std::string text = CommUtils::getTimeWithHours(seconds);
    setFixedText(m_time, text);
    return text;
}

void CountDownBox::openOffer(const engine::Ref<PackOffer>& offer, int z) {
    core::play(Sfx::Button);
    if (!offer) return;
    // The offer hangs in the running scene and may outlast this box, hence the guards on both
    // callbacks. The coins are first presented by `GetCoinsLayer`, and its callback then hands
    // them to the bar.
    offer->setBackFunc(whileAlive(this, [this](int coins, int /*kind*/) {
        GetCoinsLayer::show(coins, whileAlive(this, [this, coins] { m_bar.getCoinsBack(coins); }));
    }));
    runningScene().addChild(offer, z);
}

void FreeGiftBox::start() {
    setPresent("animation/gift.skel").play("static");
    // The present rocks once soon after the screen arrives, and later only for a player who is about: a screen left
    // alone rests.
    watchTouches(*this, [this] { m_touched = true; });
    rockAfter(kFirstRockSeconds);
}

void FreeGiftBox::tick() {
    // A reference to the shared counter, so the decrement below is seen everywhere. When it goes
    // from 1 to 0, the gift becomes claimable in the same tick.
    int& left = globalData().m_giftCountDown;
    if (left > 0) showTime(--left);
    setGiftBoxState();
}

void FreeGiftBox::setGiftBoxState() {
    const bool claimable = globalData().m_giftCountDown <= 0;
    const std::string_view skin = claimable ? "sy_gift" : "nogift";
    // This runs every second, so the skin is set only when it differs. Comparing with what the
    // present wears also puts the gift's skin back after a language change has set another.
    if (m_present->skin() != skin) m_present->setSkin(skin);
    m_time.setVisible(!claimable);
}

void FreeGiftBox::rockAfter(float seconds) {
    after(seconds, [this] {
        // Under a dialog the present keeps still, and rocks for a touch there once the dialog has gone.
        const engine::Widget& box = m_group.get<engine::Widget>("1");
        if (m_touched && !engine::Input::isCoveredInFrontOf(box, box.worldBounds().center())) {
            m_touched = false;
            m_present->play("rock");
        }
        // The next wait is set whether or not the present rocked. Only a rock uses up the touch,
        // so several touches during one wait lead to a single rock.
        rockAfter(Random::shared().between(10, 29));
    });
}

void FreeGiftBox::onTapped() {
    const bool claimable = globalData().m_giftCountDown <= 0;
    core::play(claimable ? Sfx::Button : Sfx::Refused);
    if (!claimable) return;
    const engine::Ref<EveryDayCoins> gift = EveryDayCoins::create();
    gift->initIndex(EveryDayCoins::Kind::FreeGift);
    // The gift is a child of the main layer, not of this box, so both callbacks are guarded.
    // Closing restarts the countdown display, and the coins come back separately.
    gift->setCloseFunc(whileAlive(this, [this] { onClaimed(); }));
    gift->setBackFunc(whileAlive(this, [this](int coins) { m_bar.getCoinsBack(coins); }));
    mainLayer()->addChild(gift, kFreeGiftZ);
    reportShellButton("Home_Gift");
}

void FreeGiftBox::onClaimed() {
    UIGlobalData& global = globalData();
    global.checktime_gift(UIGlobalData::getCurTime_sec());
    // The time shown starts at least one second below the full gate, while the counter itself is
    // left as it is.
    showTime(std::min(global.m_giftCountDown, core::CountDowns::kGiftGateSeconds - 1));
    setGiftBoxState();
    setNextNotifyPush();
}

void FreeGiftBox::setNextNotifyPush() {
    constexpr int kReminderId = 2002;
    constexpr int kHours = core::CountDowns::kGiftGateSeconds / 3600;
    const std::tm now = Clock::local(Clock::now());
    // The local time of the claim decides whether a reminder is scheduled at all.
    if (!home::remindsOfGift(now.tm_hour, now.tm_min)) return;
    sdkTool().myStartNotificationNew(kReminderId, 0, kHours, 0, {localized("GameName")}, {localized("push_gift")});
}

void NewPlayerBox::start() {
    core::store().get(key::kNewPlayerBoxOnOffer) ? showPlayerBox() : hideBox();
    // The box also hears these messages from itself: `tick` sends the second one when the offer
    // runs out, and that hides it.
    observe(msg::kShowNewPlayerBox, [this] { showPlayerBox(); });
    observe(msg::kNoNewPlayerBox, [this] { hideBox(); });
}

void NewPlayerBox::showPlayerBox() {
    showOffer("animation/newplayerbox.skel");
    showTime(globalData().m_newPlayerBoxCountDown);
}

void NewPlayerBox::tick() {
    UIGlobalData& global = globalData();
    // At zero the box is idle, so the ending below runs once, on the step from 1 to 0.
    if (global.m_newPlayerBoxCountDown <= 0) return;
    global.m_newPlayerBoxCountDownText = showTime(--global.m_newPlayerBoxCountDown);
    if (global.m_newPlayerBoxCountDown > 0) return;
    // The offer is switched off in the store before the message goes out, so listeners that look
    // there find it over.
    core::store().set(key::kNewPlayerBoxOnOffer, false);
    engine::notify(msg::kNoNewPlayerBox);
}

void NewPlayerBox::onTapped() {
    openOffer(NewPlayerBoxLayer::create(), kStarterOfferZ);
    frame::reportButton("Home_StarterPack");
}

void ExtraBox::start() {
    creatExtraBox();
    observe(msg::kShowExtraBox, [this] { creatExtraBox(); });
    observe(msg::kHideExtraBox, [this] { hideBox(); });
}

void ExtraBox::creatExtraBox() {
    const UserFileData& store = core::store();
    // Christmas takes precedence over Halloween, and either over the unlock discount.
    if (store.get(key::kChristmasState) == key::kEventShown)
        return showHolidayBox("animation/christmas/ChristmasGift.skel");
    if (store.get(key::kHalloweenState) == key::kEventShown)
        return showHolidayBox("animation/skin/Halloween package.skel");
    // Clears a holiday present left from before, and leaves the group hidden for the discount. A
    // stored percentage of 30 selects the skin "30%".
    hideBox();
    if (store.get(key::kUnlockOfferGame) == key::kNoUnlockOffer) return;
    // The discount's present stays hidden: a tap on this box would open the Christmas offer.
    setPresent("animation/unlockgamebox/unlockgamebox.skel")
        .setSkin(std::to_string(store.get(key::kUnlockOfferPercent)) + "%");
}

void ExtraBox::showHolidayBox(const char* file) {
    showOffer(file).setTimeScale(kExtraBoxTempo);
    // A holiday offer shows no time, although `tick` may still be counting the unlock offer and
    // writing to this hidden label.
    m_time.setVisible(false);
}

void ExtraBox::tick() {
    UIGlobalData& global = globalData();
    // A stored 1 gives 0 and ends the offer in this tick. A stored 0 gives -1 and returns, so the
    // timeout is not announced again.
    const int left = global.getUnlockGameBoxTime() - 1;
    if (left < 0) return;
    global.setUnlockGameBoxTime(left);
    // The text is published even while the group is hidden, for whoever reads it from the global
    // data.
    global.setUnlockGameTimeString(showTime(left));
    if (left > 0) return;
    hideBox();
    core::store().set(key::kUnlockOfferGame, key::kNoUnlockOffer);
    engine::notify(msg::kExtraBoxTimeout);
}

void ExtraBox::onTapped() {
    openOffer(ChristmasTip::create(), kHolidayOfferZ);
    frame::reportButton("Home_Christmas");
}

}  // namespace game_ui
