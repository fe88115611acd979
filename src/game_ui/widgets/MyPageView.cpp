#include "game_ui/widgets/MyPageView.h"

namespace game_ui {

void MyPageView::addWidgetToPage(const engine::Ref<Node>& widget, int index, bool create) {
    if (!widget || index < 0) return;
    if (index >= pageCount()) {
        if (!create) return;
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

void MyPageView::removeAllPages() {
    while (pageCount() > 0) removePage(pageCount() - 1);
}

}  // namespace game_ui
