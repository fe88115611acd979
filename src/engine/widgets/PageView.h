#pragma once

#include <optional>
#include <vector>

#include "engine/widgets/ScrollView.h"

namespace engine {

/// Shows one of its pages at a time. It follows a drag, then turns to a neighbour or springs back.
class PageView : public Panel {
public:
    PageView();
    static Ref<PageView> create() { return make<PageView>(); }

    /// Later pages lie to the right, or below. Horizontal at first.
    void setAxis(Axis axis);
    Axis axis() const { return m_axis; }
    /// How far a page must be dragged to turn; without one, half the view.
    void setTurnDistance(std::optional<float> distance) { m_turnDistance = distance; }
    float turnDistance() const { return m_turnDistance.value_or(pageLength() / 2); }

    /// Pages get the view's size. Null, a page it already has and a negative index are ignored.
    void addPage(const Ref<Node>& page) { insertPage(page, pageCount()); }
    void insertPage(const Ref<Node>& page, int index);
    void removePage(int index);
    const std::vector<Ref<Node>>& pages() const { return m_pages; }
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    /// Null for a bad index.
    Node* page(int index) const { return index >= 0 && index < pageCount() ? m_pages[index].get() : nullptr; }

    /// -1 without pages. Bad indexes are ignored.
    int currentPage() const { return m_current; }
    void showPage(int index);
    void scrollToPage(int index);

    /// Called when a scroll has come to rest, also on the same page.
    void onPageTurned(std::function<void()> handler) { m_onTurned = std::move(handler); }

protected:
    /// Keeps a shift of the current page from pulling the first or last page off its edge.
    virtual float limitShift(float shift) const;
    /// How many pages after the current one this page lies.
    virtual int slotOf(int index) const { return index - m_current; }
    /// The page `step` (1 or -1) on from the current one, or the current one at the end.
    virtual int neighbour(int step) const;

    /// How far the pages are moved from rest, positive towards the earlier pages.
    float shift() const { return m_shift; }
    float pageLength() const { return m_axis == Axis::Horizontal ? size().width : size().height; }

    bool drag(TouchPhase phase, const Touch& touch) override;
    void onResized() override;

private:
    void setShift(float shift);
    void settle();

    std::vector<Ref<Node>> m_pages;
    Axis m_axis = Axis::Horizontal;
    int m_current = -1;
    float m_shift = 0;
    bool m_dragging = false;
    std::optional<float> m_turnDistance;
    std::function<void()> m_onTurned;
};

}  // namespace engine
