/*
 * Lays a page out between notch and banner and fills its list with rows. All layout goes through
 * fitToScreen, which runs again whenever something it depends on changes: the bottom bar, the rows
 * or the banner.
 */
#include "game_ui/common/ListPage.h"

#include "core/sound/SoundManager.h"
#include "core/state/Messages.h"
#include "engine/widgets/ScrollView.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/common/SafeArea.h"

namespace game_ui {
namespace {

constexpr float kListMargin = 16;

}  // namespace

void ListPage::buildPage(const Spec& spec) {
    build(spec);
    fitToScreen();
    observe(msg::kSuccessNoAds, [this] {
        fitToScreen();
        // The hook runs after the new layout, so a subclass finds the page already refitted.
        onAdsRemoved();
    });
}

void ListPage::showAsOverlay() {
    root().get("bg").setVisible(true);
    m_bottomBar = &addLayout("gameUI/bottom_menu_shop.csb");
    onTap(m_bottomBar->get<engine::Widget>("back"), [this] { onBack(); });
    // The bar is fitted only once `m_bottomBar` is set, hence another pass.
    fitToScreen();
}

void ListPage::clickOnBack(std::string_view message) {
    observe(message, [this] {
        if (!takesTaps()) return;
        core::play(Sfx::Button);
        onBack();
    });
}

engine::ScrollView& ListPage::list() {
    return root().get<engine::ScrollView>("scrollview");
}

void ListPage::stackRows(const std::vector<engine::Ref<engine::Node>>& rows, float pitch) {
    engine::ScrollView& view = list();
    view.setInnerSize({view.size().width, pitch * static_cast<float>(rows.size()) + 2 * kListMargin});
    // They hang from one node, so that they stay at the top when the list grows with the page.
    m_rowHolder = view.content().addChild(engine::Node::create());
    // Rows hang below the holder, whose origin is the top of the list. With a pitch of 100, their
    // middles lie at -66, -166 and so on.
    float y = -kListMargin - pitch / 2;
    for (const auto& row : rows) {
        row->setAnchor({0.5f, 0.5f});
        row->setPosition(0, y);
        applyTheme(*row);
        applyTexts(*row);
        m_rowHolder->addChild(row);
        y -= pitch;
    }
    fitToScreen();
}

void ListPage::fitToScreen() {
    const float banner = bannerHeight();
    // The size is noted before the layout, which may make the list's inner area smaller than its
    // rows need. It is then restored below, while a larger one is kept.
    const Size inner = list().innerSize();
    fitBetween(root().get("root"), notchHeight(), banner);
    if (m_bottomBar) fitBetween(*m_bottomBar, 0, banner);
    if (list().innerSize().height < inner.height) list().setInnerSize(inner);
    // This comes last, as the top of the list depends on the final inner height.
    if (m_rowHolder) m_rowHolder->setPosition(list().innerSize().width / 2, list().innerSize().height);
}

}  // namespace game_ui
