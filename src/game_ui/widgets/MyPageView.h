#pragma once

#include "engine/widgets/PageView.h"

namespace game_ui {

/// The engine's page view, with pages made on demand. Bad indexes are ignored.
class MyPageView : public engine::PageView {
public:
    using Direction = engine::Axis;

    static engine::Ref<MyPageView> create() { return engine::make<MyPageView>(); }

    /// Puts a widget on a page. For an index past the end, `create` appends a page for it.
    void addWidgetToPage(const engine::Ref<Node>& widget, int index, bool create);
    /// An empty page of the view's size, not yet added.
    engine::Ref<engine::Panel> createPage() const;
    using PageView::removePage;
    /// A node that is no page of it is ignored.
    void removePage(const Node& page);
    void removeAllPages();

    void setDirection(Direction direction) { setAxis(direction); }
    Direction getDirection() const { return axis(); }
    /// -1 without pages.
    virtual int getCurPageIndex() const { return currentPage(); }
    /// Turns without motion.
    virtual void setCurPageIndex(int index) { showPage(index); }
    /// How far a page rests from the current one, when the pages lie side by side or one below the other.
    float getPositionXByIndex(int index) const { return size().width * (index - getCurPageIndex()); }
    float getPositionYByIndex(int index) const { return size().height * (index - getCurPageIndex()); }

    /// How far a page must be dragged to turn, in place of half its length.
    void setCustomScrollThreshold(float distance);
    float getCustomScrollThreshold() const { return m_threshold; }
    /// Switches between that distance and half the length.
    void setUsingCustomScrollThreshold(bool use);
    bool isUsingCustomScrollThreshold() const { return m_usesThreshold; }

private:
    float m_threshold = 0;
    bool m_usesThreshold = false;
};

}  // namespace game_ui
