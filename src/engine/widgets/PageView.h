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
    virtual void scrollToPage(int index);

    /// Called when a scroll has come to rest, also on the same page.
    void onPageTurned(std::function<void()> handler) { m_onTurned = std::move(handler); }

protected:
    static constexpr float kTurnSeconds = 0.2f;

    // For a view that arranges pages of its own. Distances are positive towards the earlier pages.

    virtual bool hasPages() const { return !m_pages.empty(); }
    virtual float pageLength() const { return viewLength(); }
    /// The finger has dragged the pages on, or let go of them.
    virtual void handleMoveLogic(float distance);
    virtual void handleReleaseLogic();
    /// Sizes the pages and puts them at rest.
    virtual void settle();

    float viewLength() const { return m_axis == Axis::Horizontal ? size().width : size().height; }
    /// Where a page that is let go this far from rest turns to: 1, -1 or 0 pages on.
    int releaseStep(float shift) const;
    /// Runs `slide` from 0 to 1, in place of a running turn, and reports the turn.
    void turn(float seconds, std::function<void(float)> slide);
    void stopTurning();

    bool drag(TouchPhase phase, const Touch& touch) override;
    void onResized() override;

private:
    int slotOf(int index) const { return index - m_current; }
    void setShift(float shift);

    std::vector<Ref<Node>> m_pages;
    Axis m_axis = Axis::Horizontal;
    int m_current = -1;
    float m_shift = 0;
    bool m_dragging = false;
    std::optional<float> m_turnDistance;
    std::function<void()> m_onTurned;
};

}  // namespace engine
