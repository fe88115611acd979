/*
 * Switches between two lists that are built when first shown and then only hidden or shown. `init`
 * opens the friends tab, so the global list costs nothing until its tab is tapped.
 */
#include "game_ui/dialogs/RankLayer.h"

#include "core/state/UIGlobalData.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "game_ui/common/Dressing.h"

namespace game_ui {
namespace {

constexpr float kRoomPerRow = 170;
constexpr float kSpareRoom = 201;
constexpr float kRowPitch = 145;

}  // namespace

bool RankLayer::init() {
    globalData().m_homeTabStack.emplace_back("RankLayer");
    build({.layout = "gameUI/rank_layer.csb"});
    // Each title holds the button that leads to the other tab, hence `title_1` shows with the
    // friends list.
    onTap("title_1/bt1", [this] { showTab(true); }, {.guarded = false});
    onTap("title_2/bt2", [this] { showTab(false); }, {.guarded = false});
    showTab(false);
    return true;
}

void RankLayer::showTab(bool global) {
    get<Node>("title_1").setVisible(!global);
    get<Node>("title_2").setVisible(global);
    if (!m_friendList) m_friendList = &createList("friends", "level");
    if (!m_globalList && global) m_globalList = &createList("global", "rank_num");
    m_friendList->setVisible(!global);
    // Still null while the global tab has never been opened.
    if (m_globalList) m_globalList->setVisible(global);
}

engine::Node& RankLayer::createList(std::string_view name, std::string_view numberLabel) {
    Node& page = addLayout("gameUI/rank_item.csb");
    page.setName(name);
    auto& list = page.get<engine::ScrollView>("scrollview");
    list.setInnerSize({list.size().width, kRoomPerRow * m_rowCount + kSpareRoom});
    for (int i = 0; i < m_rowCount; ++i) {
        Node& row = *list.content().addChild(engine::loadLayout("gameUI/rank_item_1.csb"), 1);
        row.setTag(i);
        row.setAnchor({0.5f, 0});
        // Rows are laid from the top down. Three rows give an inner height of 170 * 3 + 201 = 711,
        // and with that height they stand at 541, 396 and 251.
        row.setPosition(list.size().width / 2, list.innerSize().height - kRoomPerRow - kRowPitch * i);
        setFixedText(row.get<Node>(numberLabel), std::to_string(i));
        // `addLayout` dressed the page before it had rows, so each row is themed here.
        applyTheme(row);
    }
    return page;
}

}  // namespace game_ui
