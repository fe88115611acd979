/*
 * Swaps the page that stands in for the top bar and grid when a tab button, a notice or a shop
 * request asks for it. `open` looks the tab up among the built-in pages, then among the added
 * ones, and builds the new page before it drops the old. This class keeps the home screen's name
 * in the shared tab stack, with the open page's name above it.
 */
#include "game_ui/home/TabPages.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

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
    // Null for Home, which has no page to build: its top bar and grid are only shown again.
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

std::vector<AddedPage>& addedPages() {
    static std::vector<AddedPage> pages;
    return pages;
}

}  // namespace

void TabPages::addPage(AddedPage page) {
    addedPages().push_back(std::move(page));
}

void TabPages::removeAddedPages() {
    addedPages().clear();
}

namespace {

/// The page's name and what makes it; none for a tab without a page.
std::optional<std::pair<std::string, std::function<engine::Ref<engine::Node>()>>> pageOf(Tab tab, HomeView& view) {
    if (const Page* page = std::ranges::find(kPages, tab, &Page::tab); page != std::end(kPages)) {
        return std::pair{std::string(page->name), std::function<engine::Ref<engine::Node>()>(page->create)};
    }
    // The function returned below refers to the entry in this list, so it must be called before
    // pages are added or removed; `open` calls it at once.
    for (const AddedPage& page : addedPages()) {
        if (page.tab == tab)
            return std::pair{page.name, std::function([&view, &page] { return page.create(view.bottom); })};
    }
    return std::nullopt;
}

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
    const auto page = pageOf(tab, m_view);
    if (!page) {
        showFloatingTip(runningScene(), "zy_comming");
        return false;
    }
    const auto& [name, create] = *page;
    const engine::Ref<engine::Node> built = create ? create() : nullptr;
    // Nothing has changed yet, so a page that fails to load leaves the current tab, its page and
    // the stack as they were.
    if (create && !(built && selection::hasNodes(*built, {"scrollview"}))) return false;

    // Must come before `m_tab` changes, since the old tab decides whether a name is popped. From
    // Shop to Settings, "ShopLayer" goes and "SetLayer" takes its place; from Home nothing is
    // popped.
    removeLayer();
    if (addChild(built)) globalData().m_homeTabStack.emplace_back(name);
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
    // The stack stays as it is, because the new page has the same name as the old one.
    removeAllChildren();
    addChild(SetLayer::create());
}

void TabPages::update(float /*seconds*/) {
    UIGlobalData& global = globalData();
    // The flag is cleared even when another tab is open; nothing needs rebuilding then, as the
    // settings page is made afresh whenever its tab opens.
    if (std::exchange(global.m_ifLanguageChanged, false)) RefreshSetLayer();
    // Asked for by a tap in the frame before. A touch in the same moment may have opened a pop-up or begun to leave
    // since, taking the gate; then that touch wins.
    if (std::exchange(global.m_ifOpenShopFromHome, false) && !m_view.isAway() && global.m_ifClick) open(Tab::Shop);
}

}  // namespace game_ui
