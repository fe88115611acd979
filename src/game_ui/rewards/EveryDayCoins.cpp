/*
 * Runs one popup for three kinds of timed reward. The calendar knows its amount at once and counts
 * it up, while the gift boxes go through a show, shuffle and pick before a prize is drawn. Both
 * paths leave the reward in m_nCoins and its text node in m_amountText, and both set m_bCanClose
 * when the player may leave. A video can double the coins in between; nothing is stored until
 * dismiss claims whatever m_nCoins then holds.
 */
#include "game_ui/rewards/EveryDayCoins.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "base/Random.h"
#include "core/progress/RewardDay.h"
#include "core/sound/SoundManager.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/StoredDate.h"
#include "core/store/UserFileData.h"
#include "core/util/Format.h"
#include "engine/animation/Skeleton.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/common/FloatingTip.h"
#include "game_ui/common/LanguageSkins.h"
#include "game_ui/rewards/CalendarSlots.h"
#include "game_ui/rewards/VideoButtons.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

namespace act = engine::act;
using Kind = EveryDayCoins::Kind;
using rewards::kHintDiscount;

constexpr char kLayer[] = "EveryDayCoins";
constexpr char kVideoPoll[] = "checkDoubleBt";
// Slightly longer than the 1.4 seconds that playCalendarSlots takes, so m_bCanClose is already set
// when the buttons appear. Keep it longer if the count-up changes.
constexpr float kCalendarButtonsSeconds = 1.5f;
constexpr float kShowCandidatesSeconds = 1;
// Outlasts the half-second move in pickBox, so the chosen box has reached the middle before its
// lid opens.
constexpr float kPickSeconds = 0.55f;
constexpr int kFirstDayLabel = 1001;

constexpr LanguageSkins kDiscountSkins{"en_half", "ja_half", "it_half", "fr_half", "es_half", "pt_half",
                                       "ch_half", "ch_half", "de_half", "ko_half", "ru_half"};

// A negative stored step counts as no day claimed, which keeps it usable as a slot index.
int claimedDays() {
    return std::max(core::store().get(key::kDailyRewardStep), 0);
}

const char* placementOf(Kind kind) {
    return kind == Kind::Calendar ? "dailygift" : "double";
}

platform::VideoRequest requestOf(Kind kind) {
    return kind == Kind::Calendar ? platform::VideoRequest::DailyDouble : platform::VideoRequest::FreeGiftDouble;
}

// kHintDiscount is a marker that takes the place of a coin amount, so it must be told apart before
// a prize is shown, doubled or paid.
void showPrize(engine::Node& box, int prize) {
    const bool discount = prize == kHintDiscount;
    box.get("coins").setVisible(!discount);
    setFixedText(box.get("textCoin"), std::to_string(prize));
    auto& hint = box.get<engine::Skeleton>("discount");
    hint.setVisible(discount);
    if (discount) hint.setSkin(languageSkin(kDiscountSkins));
}

void popIn(engine::Node& node) {
    node.setVisible(true);
    node.setScale(0.1f);
    node.run(act::scaleTo(0.3f, 1, engine::Ease::BackOut));
}

// Expects the step from before the claim. A calendar step of 2 is the third day and is reported as
// Day_1003.
void reportClaim(Kind kind, int step) {
    if (kind == Kind::DailyGift) sdkTool().myGameAnalyticsEvent("Button_1:DailyReward_Get_Gift");
    if (kind != Kind::Calendar || step >= rewards::kCalendarDays) return;
    sdkTool().myGameAnalyticsEvent(fmt::format("Process:DailyReward:Day_{}", step + kFirstDayLabel));
    sdkTool().myGameAnalyticsEvent("Button_1:DailyReward_Get_Daily");
}

/// The reward and the mark that it was taken are one step, so that a quit can neither lose nor repeat it.
void claim(Kind kind, int prize) {
    UserFileData& store = core::store();
    const std::int64_t now = UIGlobalData::getCurTime_sec();
    // Read before the transaction moves the stored step on, because reportClaim needs the day that
    // was claimed and not the one after it.
    const int step = claimedDays();
    store.transaction([&] {
        if (kind == Kind::FreeGift) {
            store.set(key::kGiftTakenTime, now);
        } else {
            store.set(key::kDailyRewardStep, rewards::stepAfterClaim(kind, step));
            core::storeRewardClaimed();
        }
        if (prize == kHintDiscount) {
            store.set(key::kHintOffStart, now);
        } else {
            store.add(key::kCoins, prize);
        }
    });
    // The shared state is told of the discount after the transaction, with the same start time
    // that was stored.
    if (prize == kHintDiscount) {
        globalData().checktime_hit(now);
        globalData().m_ifHintOffStart = true;
    }
    reportClaim(kind, step);
}

}  // namespace

void EveryDayCoins::initIndex(Kind kind) {
    m_nType = kind;
    const bool calendar = kind == Kind::Calendar;
    sdkTool().myReachPlacementRewardVideo(placementOf(kind));
    const bool opened = open({.layout = calendar ? "beta2/everyDayCoinsLayer.csb" : "beta2/everyDayCoinsLayer_1.csb",
                              .layer = kLayer,
                              .back = msg::kEveryDayBack,
                              .setsClickWhenOpen = false,
                              .dismissSound = Sfx::Button});
    if (!opened) return after(0, [this] { closeAtOnce(); });

    initButtons();
    calendar ? openCalendar() : openGiftBoxes();
}

// Holds taps back until the calendar is stamped or the "revealed" event has come, since before
// that the reward may not even be drawn.
bool EveryDayCoins::takesTaps() const {
    return m_bCanClose && Popup::takesTaps();
}

void EveryDayCoins::dismiss() {
    // Claimed before the popup starts to close, so the coins are in the store by the time the
    // callback shows them.
    claim(m_nType, m_nCoins);
    close([this] {
        // The comparison also rules out the discount marker, so the callback gets real coin
        // amounts.
        if (m_nCoins > kHintDiscount && m_backFunc) m_backFunc(m_nCoins);
        if (m_nType != Kind::FreeGift) globalData().showStartLayerPop();
    });
}

// The calendar

void EveryDayCoins::openCalendar() {
    m_nCoins = rewards::calendarCoins(claimedDays());
    // The result is null once the week is over. Later steps read that as having no amount to show
    // or double.
    m_amountText = playCalendarSlots(root(), claimedDays(), [this] { m_bCanClose = true; });
    after(kCalendarButtonsSeconds, [this] { showCalendarButtons(); });
}

void EveryDayCoins::showCalendarButtons() {
    for (const char* button : {"ok", "close", "video"}) popIn(get(button));
    get("videotip").setVisible(isVideoFirst());
    if (!m_amountText) withdrawDouble();
    // The home screen's entrance has set it by now, but a day may also begin while another start pop-up is open.
    globalData().m_ifClick = true;
}

// The gift boxes

void EveryDayCoins::openGiftBoxes() {
    if (m_nType == Kind::FreeGift) {
        setTextKey(get("title"), "ed_titleFree");
        setTextKey(get("text"), "ed_select_1");
    }
    m_boxes.attach(root());
    m_boxes.playAll("openstatic_nolight");
    // These are the prizes shown before the shuffle. They are kept because drawPrize takes them
    // again after the pick.
    m_vecGiftValue = rewards::drawCandidates(m_nType, claimedDays(), Random::shared());
    for (int box = 0; box < rewards::kGiftBoxCount; ++box) showPrize(m_boxes.group(box), m_vecGiftValue[box]);

    // The timeline and the boxes drive each other by events: "shown" leads after a second to
    // "pack", "packed" closes the lids, the closed lids start "shuffle", and "shuffled" opens the
    // pick. After the pick, revealPrize plays "reveal", whose "revealed" event lets the player
    // leave. Renaming an event in the layout breaks the chain at that point.
    timeline().onFrameEvent([this](const std::string& event) {
        if (event == "shown") after(kShowCandidatesSeconds, [this] { timeline().play("pack"); });
        if (event == "packed") m_boxes.playAll("close");
        if (event == "shuffled") offerPick();
        if (event == "revealed") m_bCanClose = globalData().m_ifClick = true;
    });
    // One box speaks for all three, which were told to close together; listening to each would
    // start the shuffle three times.
    m_boxes.present(rewards::kGiftBoxCount - 1).onEvent([this](const std::string& event) {
        if (event == "close") timeline().play("shuffle");
    });
}

void EveryDayCoins::offerPick() {
    m_boxes.playAll("rock", true);
    get("text").setVisible(true);
    m_boxes.allowPick([this](int box) { pickBox(box); });
}

void EveryDayCoins::pickBox(int box) {
    core::play(Sfx::Button);
    const Vec2 middle = m_boxes.group(1).position();
    for (int other = 0; other < rewards::kGiftBoxCount; ++other) {
        m_boxes.group(other).run(other == box ? act::moveTo(0.5f, middle, engine::Ease::BackInOut)
                                              : act::sequence({act::fadeOut(0.3f), act::hide()}));
    }
    m_boxes.playAll("static");

    // The prize is drawn after the tap and then written onto the tapped box, replacing the
    // candidate it showed. Which box was tapped does not enter the draw.
    m_nCoins = rewards::drawPrize(m_nType, claimedDays(), m_vecGiftValue, Random::shared());
    showPrize(m_boxes.group(box), m_nCoins);
    m_amountText = &m_boxes.group(box).get("textCoin");
    after(kPickSeconds, [this, box] { revealPrize(box); });
}

void EveryDayCoins::revealPrize(int box) {
    timeline().play("reveal");
    m_boxes.open(box);
    setTextKey(get("text"), "ed_con");
    for (const char* node : {"text2", "ok", "close", "video"}) popIn(get(node));
    get("videotip").setVisible(isVideoFirst());
    // Coins keep the offer to double. The discount goes on to lose it, because doubling the marker
    // would turn it into a meaningless amount.
    if (m_nCoins != kHintDiscount) return showAmount();
    setTextKey(get("text2"), "ed_off");
    withdrawDouble();
}

// Doubling by a video

void EveryDayCoins::initButtons() {
    onTap("ok", [this] { dismiss(); });
    // Left unguarded and silent because watchToDouble reports every tap, picks the sound itself
    // and asks takesTaps only after that.
    onTap("video", [this] { watchToDouble(); }, {.sound = std::nullopt, .guarded = false});
    get("close").setVisible(false);
    if (isVideoFirst()) {
        get("video/loading").setVisible(false);
        // It still collects, so it keeps its name.
        setButtonLook(get("ok"), ButtonLook::Plain);
    }
    // Asks once a second whether a video has loaded, until checkDoubleBt gets a yes and cancels
    // the poll. The per-frame update enabled next is for the video's reward instead.
    every(1, kVideoPoll, [this] { checkDoubleBt(); });
    setUpdating(true);
}

void EveryDayCoins::checkDoubleBt() {
    if (!sdkTool().myFetchIncentivizedVideo()) return;
    cancel(kVideoPoll);
    m_bVideoReady = true;
    get("video/loading").setVisible(false);
}

void EveryDayCoins::watchToDouble() {
    MySdkTool& sdk = sdkTool();
    sdk.myTriggerPlacementRewardVideo(placementOf(m_nType));
    // The exchange lets the first tap alone report that a video should show, however often the
    // player tries while it loads.
    if (!std::exchange(m_bVideoTried, true)) sdk.videoShouldShow(platform::VideoButton::Double);
    if (!m_bVideoReady) {
        showVideoLoadingTip(*this);
        core::play(Sfx::Refused);
        return;
    }
    if (!takesTaps()) return;

    core::play(Sfx::Button);
    // The doubled amount stands even if the video is abandoned.
    m_nCoins *= 2;
    showAmount();
    // With the button gone the amount cannot be doubled twice: 30 coins become 60, and dismiss
    // claims 60.
    withdrawDouble();
    globalData().m_ifClick = false;
    sdk.myShowIncentivizedVideo(requestOf(m_nType), platform::VideoPlace::Double);
}

// Leaves "ok" as the single button, centred in its parent. It has to run after popIn, which would
// make the video button visible again.
void EveryDayCoins::withdrawDouble() {
    get("video").setVisible(false);
    get("videotip").setVisible(false);
    engine::Node& ok = get("ok");
    ok.setPositionX(ok.parent()->size().width / 2);
    setButtonLook(ok, ButtonLook::Confirm);
    setTextKey(ok.get("Text_15"), "ed_ok");
}

// Needs m_amountText to be set. The calendar without an amount withdraws the video button, so it
// does not get here. The line "text2" is looked up with find because it may be absent from the
// layout.
void EveryDayCoins::showAmount() {
    setFixedText(*m_amountText, std::to_string(m_nCoins));
    if (engine::Node* line = find("text2")) setFixedText(*line, core::fillMarkers(localized("ed_have"), {m_nCoins}));
}

void EveryDayCoins::update(float /*seconds*/) {
    // The video's reward triggers nothing but this animation, as the amount was doubled when the
    // video started.
    if (!m_amountText || !sdkTool().takeVideoReward(requestOf(m_nType))) return;
    m_amountText->setScale(4);
    m_amountText->run(act::scaleTo(0.5f, 1, engine::Ease::BackOut));
}

}  // namespace game_ui
