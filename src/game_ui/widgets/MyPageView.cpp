/*
 * Adds pages on demand and a turn distance that can be switched on and off to the engine's page
 * view.
 */
#include "game_ui/widgets/MyPageView.h"

#include <algorithm>

namespace game_ui {

void MyPageView::addWidgetToPage(const engine::Ref<Node>& widget, int index, bool create) {
    if (!widget || index < 0) return;
    if (index >= pageCount()) {
        if (!create) return;
        // Only one page is appended, however far the index lies past the end: index 9 with 3 pages
        // becomes 3.
        index = pageCount();
        addPage(createPage());
    }
    page(index)->addChild(widget);
}

engine::Ref<engine::Panel> MyPageView::createPage() const {
    const auto page = engine::Panel::create();
    page->setSize(size());
    return page;
}

void MyPageView::removePage(const Node& page) {
    // For a node that is no page the search ends at pageCount(), an index past the last page.
    removePage(static_cast<int>(std::ranges::find(pages(), &page, &engine::Ref<Node>::get) - pages().begin()));
}

void MyPageView::removeAllPages() {
    while (pageCount() > 0) removePage(pageCount() - 1);
}

void MyPageView::setCustomScrollThreshold(float distance) {
    m_threshold = distance;
    setUsingCustomScrollThreshold(true);
}

void MyPageView::setUsingCustomScrollThreshold(bool use) {
    // The distance is kept while it is switched off.
    m_usesThreshold = use;
    setTurnDistance(use ? std::optional(m_threshold) : std::nullopt);
}

}  // namespace game_ui
