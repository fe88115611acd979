/*
 * Runs the tab bar from one table that ties a tab to its layout node and its analytics report. A
 * tap, or the message to go home, goes through `fire`, which asks the owner's callback to open the
 * page and moves the highlight only if it agrees. `select` moves the highlight alone, so the owner
 * can set it without opening a page. The look depends on the selected tab and the global theme,
 * and is redone when either changes.
 */
#include "game_ui/home/BottomLayer.h"

#include <algorithm>

#include "base/Random.h"
#include "core/sound/SoundManager.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "engine/animation/NodeBuilder.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/Sprite.h"
#include "engine/widgets/Widget.h"
#include "frame/Analytics.h"
#include "game_ui/common/SafeArea.h"
#include "game_ui/common/ShellButtons.h"
#include "game_ui/progression/rules/MissionLogic.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

// `node` names the tab's group in the layout. `report` is called without a null check, so a tab
// with nothing to report needs an empty function, as the hub has.
struct TabRow {
    Tab tab;
    const char* node;
    void (*report)();
};

void reportShopTab() {
    reportShellButton("TAB_Shop");
    sdkTool().myGameAnalyticsEvent("ShopLayer:Enter_Tab_Shop");
}

constexpr TabRow kTabs[] = {
    {Tab::Home, "home", [] { reportShellButton("TAB_Home"); }},
    {Tab::Shop, "shop", reportShopTab},
    {Tab::Settings, "set", [] { reportShellButton("TAB_Setting"); }},
    {Tab::Missions, "mission", [] { frame::reportButton("Home_Mission"); }},
    {Tab::Hub, "sub", [] {}},
};

/// What a theme puts on the bar's top edge, or behind it: a picture, or a skeleton with the animation that it loops.
struct Banner {
    Theme theme;
    const char* holder;
    const char* file;
    const char* animation = nullptr;
};

constexpr char kFront[] = "skinroot";
constexpr char kBehind[] = "skinroot_back/1";
// A theme without a row, such as `Theme::Wood`, gets no banner.
constexpr Banner kBanners[] = {
    {Theme::Christmas, kFront, "animation/christmas/Christmas.skel", "animation"},
    {Theme::Autumn, kBehind, "theme/qt/zy_qt_banner.png"},
    {Theme::Spring, kBehind, "animation/skin/zy_spring_banner.skel", "standby"},
    {Theme::Summer, kFront, "animation/skin/zy_summer_banner.skel", "zy_summer_banner"},
    {Theme::Halloween, kFront, "animation/skin/Halloween.skel", "animation"},
};

constexpr ThemeColor kSelectedTab{1};
constexpr ThemeColor kIdleTab{2};
constexpr Color kHubTab = Color::rgb(189, 124, 255);
constexpr int kHubBadgeAnimations = 3;

engine::Ref<engine::Node> createBanner(const Banner& banner) {
    if (!banner.animation) return engine::Sprite::create(banner.file);
    const engine::Ref<engine::Skeleton> skeleton = engine::Skeleton::create(banner.file);
    skeleton->play(banner.animation, true);
    return skeleton;
}

void dressTab(engine::Node& ground, Tab tab, bool selected) {
    // The wooden picture goes to the selected tab only, and never to the hub. It takes white
    // instead of the theme's tint, which would recolour it.
    const bool wooden = selected && tab != Tab::Hub && globalData().theme() == Theme::Wood;
    const char* plain = selected ? "uiRes5/zy_btn_l.png" : "uiRes5/zy_btn_s.png";
    const Color tint = tab == Tab::Hub ? kHubTab : Themes::getThemeColor(selected ? kSelectedTab : kIdleTab);
    engine::setPicture(ground, wooden ? "theme/woody/wood_main_bt_bg.png" : plain);
    ground.setColor(wooden ? Color::white() : tint);
}

}  // namespace

bool BottomLayer::init() {
    const bool missions = missionsOn();
    buildBar(missions ? "gameUI/bottom_menu.csb" : "gameUI/bottom_menu_old.csb");
    root().setPositionY(bannerHeight());
    for (const TabRow& row : kTabs) {
        engine::Node* group = root().find(row.node);
        // A layout may lack a tab's group, which is then skipped. The tap's own sound is off
        // because `fire` plays one, and a tap on the selected tab is meant to be silent.
        if (group)
            onTap(group->get<engine::Widget>("1"), [this, tab = row.tab] { fire(tab); }, {.sound = std::nullopt});
    }
    get<engine::Skeleton>("sub/badge")
        .play("animation" + std::to_string(Random::shared().between(1, kHubBadgeAnimations)), true);
    setThemeSkin();

    // The back key sends this message for the shop, settings and mission screens. It does not come
    // from a tap on the bar, so whether the bar takes taps is checked here.
    observe(msg::kBackToHome, [this] {
        if (takesTaps()) fire(Tab::Home);
    });
    observe(msg::kHideMissionGetTip, [this] { showMissionTip(false); });
    // The banner's height is read again once ads are gone, so that the bar moves to its new place.
    observe(msg::kSuccessNoAds, [this] { root().setPositionY(bannerHeight()); });
    return true;
}

void BottomLayer::fire(Tab tab) {
    if (tab == m_selected) return;
    core::play(Sfx::Button);
    // Without a callback, or when it refuses, the highlight stays and nothing is reported, though
    // the button has already sounded.
    if (!m_bottomFunc || !m_bottomFunc(tab)) return;
    select(tab);
    // The result is used unchecked, so a value of `Tab` that can be fired needs a row in `kTabs`.
    std::ranges::find(kTabs, tab, &TabRow::tab)->report();
}

void BottomLayer::select(Tab tab) {
    m_selected = tab;
    setBtTextures();
}

void BottomLayer::inGameAnimation() {
    HomeBar::inGameAnimation();
    showMissionTip(missions().ifHaveClaimChain());
}

void BottomLayer::setBtTextures() {
    for (const TabRow& row : kTabs) {
        // Unselected tabs are dressed too, since the one just left has to get its plain picture
        // and idle colour back.
        if (engine::Node* group = root().find(row.node))
            dressTab(group->get("zy_btn_bg"), row.tab, row.tab == m_selected);
    }
}

void BottomLayer::showMissionTip(bool shown) {
    if (engine::Node* badge = root().find("mission/new")) badge->setVisible(shown);
}

void BottomLayer::setThemeSkin() {
    setBtTextures();
    // Both holders are emptied, because the last theme may have used the other one: going from
    // Christmas to Spring moves the banner from the front to the back.
    for (const char* holder : {kFront, kBehind}) get(holder).removeAllChildren();
    const auto* banner = std::ranges::find(kBanners, globalData().theme(), &Banner::theme);
    if (banner != std::end(kBanners)) get(banner->holder).addChild(createBanner(*banner));
}

}  // namespace game_ui
