/*
 * Offers a whole game that opens at a level, with early purchase, discount and video trial as its
 * record and the opener allow. UpdateContent sets the subject and adds the spotlight over the home
 * screen's level badge; showOffer then arranges the buttons and prices, and runs again when the
 * extra box times out. The discount it stores decides what price returns, so the shown and the
 * charged amounts follow one rule. A tap on the badge hides the dialog while the level panel is
 * up, and a message from that panel brings it back.
 */
#include "game_ui/progression/LockGameLevel.h"

#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/Clipping.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Notifications.h"
#include "engine/widgets/Widget.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/common/LanguageSkins.h"
#include "game_ui/common/SafeArea.h"
#include "game_ui/progression/rules/LockRules.h"
#include "game_ui/rewards/VideoButtons.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

constexpr LanguageSkins kSpotlightSkins{"en", "jp", "it", "fr", "sp", "po", "cn", "cn1", "gm", "ko", "ru"};

/// From the screen's top left corner to the spotlight's, which lies over the home screen's level badge.
constexpr Vec2 kSpotlightMargin{20, 15};
/// From the spotlight's middle to the tip that points at it.
constexpr Vec2 kTipOffset{65, -110};
// The test value with which earlyUnlockPrice is asked for the cheaper price.
constexpr int kCheaperGroup = 2;

}  // namespace

void LockGameLevel::show(int game, LockGameType type, bool notShowLevel) {
    if (!admits(game, 0, 0)) return;
    if (LockGameLevel* dialog = runningScene().addChild(engine::make<LockGameLevel>(), kZOrder)) {
        // Must come before UpdateContent, which reads it to decide on the spotlight.
        dialog->setisNotShowLevel(notShowLevel);
        dialog->UpdateContent(game, 0, 0, type);
    }
}

bool LockGameLevel::init() {
    const Spec spec{
        .layout = "beta3/Layer_lockGame_level.csb", .layer = "LockGameLevel", .back = msg::kLockGameLevelBack};
    if (!openDialog(spec, {platform::AdPlace::Game, msg::kTryGame})) return false;
    onTap("ok", [this] { okCallBackFunc(); });
    onTap("ok_discount", [this] { okCallBackFunc(); });
    onTap("Image_need", [this] { imgNeedCallBackFunc(); });
    observe(msg::kOpenUnlockLevel, [this] { openUnlockLevel(); });
    // Works the offer out again, so a discount that no longer runs disappears together with its
    // price.
    observe(msg::kExtraBoxTimeout, [this] { showOffer(); });
    return true;
}

void LockGameLevel::UpdateContent(int game, int mode, int package, LockGameType type) {
    m_lockType = type;
    setSubject(game, mode, package);
    // Added once at most, because it gives the layout a new parent and a second call would wrap it
    // again.
    if (!m_isNotShowLevel && !m_spotlight) addSpotlight();
    if (!lock()) return;

    showPicture(LockRules::isGameInHome(mode, package));
    setTextKey(get("text_tounlock"), lock()->nameKey);
    setFixedText(get("text_lv"), std::to_string(lock()->needValue));
    showOffer();
}

// Reports an exit. A purchase or an entered trial calls close directly and so does not count as
// one.
void LockGameLevel::dismiss() {
    close([] { sdkTool().myGameAnalyticsEvent("Button_1:HomeUnlock_Exit"); });
}

void LockGameLevel::update(float seconds) {
    LockDialog::update(seconds);
    // The spotlight's tip comes and goes with the board.
    if (m_spotlight) m_spotlight->setOpacity(get("board").opacity());
}

void LockGameLevel::addSpotlight() {
    const engine::Ref<engine::Sprite> stencil = engine::Sprite::create("uiRes3/levelstencil.png");
    const Size hole = stencil->size();
    const float top = size().height - kSpotlightMargin.y - notchHeight();
    // Positions are centres, with y growing upwards. On a screen 1136 high without a notch, a hole
    // of 100 by 80 has its top at 1121 and its centre at 70, 1081.
    stencil->setPosition(kSpotlightMargin.x + hole.width / 2, top - hole.height / 2);
    // The layout is detached because it moves under the clip. The spotlight is added to the dialog
    // itself, so the clip does not cut its tip or button.
    addChild(engine::ClipStencil::create(stencil, true))->addChild(root().detach());

    m_spotlight = addChild(engine::Node::create());
    m_spotlight->setName("spotlight");
    m_spotlight->setPosition(stencil->position());

    engine::Skeleton* tip = m_spotlight->addChild(engine::Skeleton::create("animation/res3/levelLockTip.skel"));
    tip->setSkin(languageSkin(kSpotlightSkins));
    tip->setPosition(kTipOffset);
    tip->play("animation");

    // An empty widget the size of the hole catches taps on the badge and does the same as
    // "Image_need".
    engine::Widget* button = m_spotlight->addChild(engine::Widget::create());
    button->setName("badge");
    button->setAnchor({0.5f, 0.5f});
    button->setSize(hole);
    onTap(*button, [this] { imgNeedCallBackFunc(); });
}

void LockGameLevel::showOffer() {
    if (!lock()) return;
    const bool forSale = lock()->lockKind == GameLockData::kByLevelOrCoins;
    // Set before anything below calls price, which depends on it.
    m_shownDiscount = forSale ? discount() : std::nullopt;

    const GameInfo* game = globalData().gameInfo(m_gameIndex);
    const bool trialOnly = m_lockType == LockGameType::Trial;
    // UnlockOrTrial needs a game with a video trial, while Trial offers the video without asking
    // the game's record.
    const bool both = m_lockType == LockGameType::UnlockOrTrial && game && game->trial == GameInfo::kVideoTrial;
    const std::optional<int> asked = forSale ? std::optional(price()) : std::nullopt;
    offerTrial(trialOnly || both, asked);
    // offerTrial can dim "ok" alone, so the button that replaces it during a discount needs the
    // same rule here.
    if (both && isVideoFirst() && !affords(asked)) setButtonLook(get("ok_discount"), ButtonLook::Plain);

    engine::Node& offer = get("offer");
    // A dialog opened for the trial alone still shows the purchase while a discount runs.
    offer.setVisible(!trialOnly || m_shownDiscount);
    const float middle = get("board").size().width / 2;
    if (!trialOnly && !both) offer.setPositionX(middle);
    // With the purchase hidden, the video button stands alone and takes the middle.
    if (!offer.isVisible()) get("video").setPositionX(middle);

    get("ok").setVisible(!m_shownDiscount);
    get("ok/Text_ok").setVisible(!forSale);
    get("ok/Node_unlocknow").setVisible(forSale);
    get("ok_discount").setVisible(m_shownDiscount.has_value());
    // Both buttons get the price, as just their visibility decides which one the player sees.
    setFixedText(get("Text_coin"), std::to_string(price()));
    setFixedText(get("Text_coin_new"), std::to_string(price()));
    setFixedText(get("Text_coin_old"), std::to_string(lock()->coinPrice));
    get<engine::Label>("Text_coin_old").setFaintBecause("the old price is struck through beside the new one");
    setTextKey(get("text_1"), forSale && !trialOnly ? "Layer_lockGame_level_text2" : "Layer_lockGame_level_text3");
    setTextKey(get("board/title"), m_shownDiscount ? "discount" : "Layer_lockGame_level_34");
    showDiscountTag(m_shownDiscount);
}

// Needs a lock record. A running discount comes first, and the test group and player level matter
// just without one.
int LockGameLevel::price() const {
    if (m_shownDiscount) return discountedUnlockPrice(*lock(), *m_shownDiscount);
    const bool cheaper = sdkTool().myGetFirebaseABTestValue(platform::remote::kUnlockGameCoins) == kCheaperGroup;
    return earlyUnlockPrice(*lock(), cheaper, globalData().m_playerLevel);
}

void LockGameLevel::okCallBackFunc() {
    sdkTool().myGameAnalyticsEvent("Button_1:HomeUnlock_Unlock");
    if (!lock()) return;
    // Other kinds cannot be bought here, so the button closes the dialog.
    if (lock()->lockKind != GameLockData::kByLevelOrCoins) return close();

    // Chosen before buying, so that the event names the kind of price the player agreed to.
    const std::string event = m_shownDiscount ? "Reduction:Buy_Reduction_" : "Reduction:Buy_Normal_";
    // Reported after a real payment; an already open lock or too few coins give false.
    if (buy(price(), "_Buy")) sdkTool().myGameAnalyticsEvent(event + lock()->eventLabel);
}

void LockGameLevel::imgNeedCallBackFunc() {
    sdkTool().myGameAnalyticsEvent("Button_1:HomeUnlock_Level");
    globalData().m_ifClick = false;
    // Hides the dialog instead of closing it, so that its subject and offer are kept. The message
    // goes out after the animation, and the top bar answers it with the level panel.
    timeline().play("close", [this] {
        globalData().m_ifClick = true;
        setVisible(false);
        engine::notify(msg::kShowHomeLevel);
    });
}

void LockGameLevel::openUnlockLevel() {
    // The message matters just to a dialog hidden by the badge; a visible or closing one must not
    // play its opening again.
    if (isVisible() || isClosing()) return;
    setVisible(true);
    // Stays cleared until the opening animation has ended, as it does during the closing one.
    globalData().m_ifClick = false;
    timeline().play("open", [] { globalData().m_ifClick = true; });
}

}  // namespace game_ui
