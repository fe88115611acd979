/*
 * Shows a card for each theme and acts on a tap by the theme's state: a locked one opens the
 * dialog that sells or lends it, any other is applied at once. Buying and trying both record the
 * new state first and then go through `apply`, which switches the running theme and redraws the
 * marks on the cards. The theme in use lives in the global data, while the stored one is written
 * on a purchase or when the page closes.
 */
#include "game_ui/shop/ThemeLayer.h"

#include <fmt/core.h>

#include "core/sound/SoundManager.h"
#include "core/state/Messages.h"
#include "core/state/RuntimeParam.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/Notifications.h"
#include "engine/widgets/Widget.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/progression/rules/ThemePrices.h"
#include "game_ui/shop/ThemeCard.h"
#include "game_ui/shop/rules/ThemeStates.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

using shop::ThemeState;

constexpr float kRowPitch = 355;
constexpr int kPreviewZ = 10;
// Added to the index in the report, so theme 3 is sent as "Theme:Use:1003".
constexpr int kLabelOffset = 1000;
constexpr const char* kSheets[] = {"plist/themeShop.plist", "plist/themeShop2.plist", "plist/themeShop3.plist",
                                   "plist/themeShop4.plist"};

ThemeLayer::PreviewMaker g_previewMaker;

// Works the state out afresh from the stored ownership and the themes tried, so the cards need no
// state of their own.
ThemeState stateOf(int theme) {
    return shop::themeState(theme, core::store().GetBoolForKey(themeOwnedKey(theme)),
                            globalData().m_previewThemes.contains(theme));
}

int currentTheme() {
    return static_cast<int>(globalData().theme());
}

}  // namespace

void ThemeLayer::setPreviewMaker(PreviewMaker maker) {
    g_previewMaker = std::move(maker);
}

ThemeLayer::~ThemeLayer() {
    for (const char* sheet : kSheets) engine::spriteFrames().removeSheet(sheet);
}

bool ThemeLayer::init() {
    buildPage({.layout = "version5.0/theme_layer.csb", .layer = "ThemeLayer", .back = msg::kThemeLayerBack});
    showAsOverlay();

    std::vector<engine::Ref<engine::Node>> cards;
    for (const shop::themeInfo& theme : shop::kThemeRows) cards.push_back(createRow(theme.index));
    stackRows(cards, kRowPitch);
    showStates();
    updateGameCoins();
    return true;
}

engine::Ref<engine::Node> ThemeLayer::createRow(int theme) {
    const engine::Ref<engine::Node> card = createThemeCard(theme);
    card->setTag(theme);
    // A plain pointer, used by `showStates`; the index must lie below `kThemeCount`, the size of
    // the array.
    m_cards[theme] = card.get();
    onTap(card->get<engine::Widget>("touch"), [this, theme] { itemBtCallBack(theme); });
    return card;
}

void ThemeLayer::onBack() {
    const int theme = currentTheme();
    // A theme on trial is not stored, so the choice stored earlier stays. It is still the current
    // theme after the page has closed.
    if (stateOf(theme) != ThemeState::OnTrial) core::store().set(key::kTheme, theme);
    sdkTool().myGameAnalyticsEvent(fmt::format("Theme:Use:{}", theme + kLabelOffset));
    removeFromParent();
}

void ThemeLayer::itemBtCallBack(int theme) {
    if (stateOf(theme) == ThemeState::Locked) return unlockTipCallBack(theme);
    apply(theme);
}

void ThemeLayer::unlockTipCallBack(int theme) {
    // With no maker set, a tap on a locked theme does nothing.
    if (!g_previewMaker) return;
    const auto bought = [this](int chosen, int price) { lockFunc(chosen, price); };
    const auto tried = [this](int chosen) { previewFunc(chosen); };
    addChild(g_previewMaker(theme, bought, tried), kPreviewZ);
}

void ThemeLayer::lockFunc(int theme, int price) {
    UserFileData& store = core::store();
    // Price, ownership and choice belong together, so they are written in one transaction. The
    // price is not compared with the balance here, so the caller must have done that.
    store.transaction([&] {
        store.add(key::kCoins, -price);
        store.SetBoolForKey(themeOwnedKey(theme), true);
        store.set(key::kTheme, theme);
    });
    // Follows the transaction, since the cards read the stored ownership and would still show the
    // lock before it.
    apply(theme);
    // Tells other pages, such as the coin shop; this page does not listen to the message and
    // updates its own counter next.
    engine::notify(msg::kUpdateGameCoins);
    updateGameCoins();
    core::play(Sfx::Unlock);
}

void ThemeLayer::previewFunc(int theme) {
    // Must come before `apply`, or the card would still be drawn as locked.
    globalData().m_previewThemes.insert(theme);
    apply(theme);
}

void ThemeLayer::apply(int theme) {
    if (theme != currentTheme()) {
        UIGlobalData& global = globalData();
        // The index is set first, because the colour model and the map skin below are taken from
        // the new theme.
        global.setThemeIndex(theme);
        RuntimeParam::getInstance()->setColorModel(global.theme());
        global.LoadMapSkinDef();
        engine::notify(msg::kThemeChange);
    }
    // Runs even when the theme stays the same, since a card's state may have changed without it.
    showStates();
}

void ThemeLayer::showStates() {
    // Needs a card for every index: `m_cards` starts out null and is filled by `init` from
    // `kThemeRows`.
    for (int theme = 0; theme < kThemeCount; ++theme) {
        engine::Node& card = *m_cards[theme];
        card.get("lock").setVisible(stateOf(theme) == ThemeState::Locked);
        card.get("preview").setVisible(stateOf(theme) == ThemeState::OnTrial);
        card.get("xuanzhe").setVisible(theme == currentTheme());
    }
}

void ThemeLayer::updateGameCoins() {
    setFixedText(get("money/num"), std::to_string(core::store().get(key::kCoins)));
}

}  // namespace game_ui
