#include "game_ui/home/TabPages.h"

#include <algorithm>

#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "game_ui/common/FloatingTip.h"
#include "game_ui/common/Popup.h"
#include "game_ui/home/BottomLayer.h"
#include "game_ui/home/HomeView.h"
#include "game_ui/home/StartLayer.h"
#include "game_ui/home/TopLayer.h"
#include "game_ui/progression/MissionLayer.h"
#include "game_ui/selection/LayoutPart.h"
#include "game_ui/settings/SetLayer.h"
#include "game_ui/shop/ShopLayer.h"

namespace game_ui {
namespace {

struct Page {
    Tab tab;
    const char* name;
    engine::Ref<engine::Node> (*create)();
};

template <class T>
engine::Ref<engine::Node> createPage() {
    return T::create();
}

constexpr Page kPages[] = {
    {Tab::Home, StartLayer::kName, nullptr},
    {Tab::Shop, "ShopLayer", createPage<ShopLayer>},
    {Tab::Settings, "SetLayer", createPage<SetLayer>},
    {Tab::Missions, "MissionLayer", createPage<MissionLayer>},
};

}  // namespace

TabPages::TabPages(HomeView& view) : m_view(view) {
    globalData().m_homeTabStack.emplace_back(StartLayer::kName);
    setUpdating(true);
    view.bottom.setBottomFunc([this](Tab tab) { return open(tab); });
    view.top.setTopFunc([this] { open(Tab::Shop); });
    observe(msg::kRefreshSetLayer, [this] { RefreshSetLayer(); });
    observe(msg::kGotoSubMain, [this] { open(Tab::Hub); });
}

bool TabPages::open(Tab tab) {
    if (tab == m_tab) return true;
    const Page* page = std::ranges::find(kPages, tab, &Page::tab);
    if (page == std::end(kPages)) {
        showFloatingTip(runningScene(), "zy_comming");
        return false;
    }
    const engine::Ref<engine::Node> built = page->create ? page->create() : nullptr;
    if (page->create && !(built && selection::hasNodes(*built, {"scrollview"}))) return false;

    removeLayer();
    if (addChild(built)) globalData().m_homeTabStack.emplace_back(page->name);
    m_tab = tab;
    m_view.top.updateCoins();
    m_view.showGames(tab == Tab::Home);
    m_view.bottom.select(tab);
    return true;
}

void TabPages::removeLayer() {
    removeAllChildren();
    if (m_tab != Tab::Home) globalData().m_homeTabStack.pop_back();
}

void TabPages::RefreshSetLayer() {
    if (m_tab != Tab::Settings) return;
    removeAllChildren();
    addChild(SetLayer::create());
}

void TabPages::update(float /*seconds*/) {
    UIGlobalData& global = globalData();
    if (std::exchange(global.m_ifLanguageChanged, false)) RefreshSetLayer();
    if (std::exchange(global.m_ifOpenShopFromHome, false) && !m_view.isAway()) open(Tab::Shop);
}

}  // namespace game_ui
