/*
 * Lays the pages in a row, one page length apart, and moves the whole row by m_shift, the distance
 * of the page m_current from its place of rest. A drag changes the shift through handleMoveLogic;
 * on release scrollToPage recounts the row from the chosen page and slides the shift back to 0.
 * Changes of pages, axis or size end in settle, which drops a running turn and puts the row at
 * rest.
 */
#include "engine/widgets/PageView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kDragThreshold = 5;
constexpr int kTurnTag = -1;

}  // namespace

PageView::PageView() {
    setClipping(true);
    setTouchEnabled(true);
}

void PageView::setAxis(Axis axis) {
    m_axis = axis;
    settle();
}

void PageView::insertPage(const Ref<Node>& page, int index) {
    if (!page || index < 0 || std::ranges::count(m_pages, page.get(), &Ref<Node>::get) > 0) return;
    m_pages.insert(m_pages.begin() + std::min(index, pageCount()), page);
    addChild(page);
    // The first page becomes the current one; after that an insert leaves the index alone.
    m_current = std::max(m_current, 0);
    settle();
}

void PageView::removePage(int index) {
    if (!page(index)) return;
    page(index)->removeFromParent();
    m_pages.erase(m_pages.begin() + index);
    // Removing the last page while it is current falls back to the one before, and to -1 when none
    // is left.
    m_current = std::min(m_current, pageCount() - 1);
    settle();
}

void PageView::showPage(int index) {
    if (!page(index)) return;
    m_current = index;
    settle();
}

void PageView::scrollToPage(int index) {
    if (!page(index)) return;
    // Worked out before m_current changes, so that nothing jumps: with pages of 300, page 0
    // current and a shift of -180, page 1 lies at 120, which is its shift once it is current.
    const float from = m_shift + slotOf(index) * pageLength();
    m_current = index;
    setShift(from);
    // A row already at rest gets a turn of no length, so that the handler still hears of it.
    turn(from == 0 ? 0 : kTurnSeconds, [this, from](float t) { setShift(from * (1 - t)); });
}

void PageView::turn(float seconds, std::function<void(float)> slide) {
    const auto turned = [this] {
        if (const auto handler = m_onTurned) handler();
    };
    stopTurning();
    run(act::sequence({act::tween(seconds, std::move(slide)), act::call(turned)}), kTurnTag);
}

void PageView::stopTurning() {
    stopActions(kTurnTag);
}

void PageView::onResized() {
    Panel::onResized();
    settle();
}

void PageView::settle() {
    stopTurning();
    for (const Ref<Node>& page : m_pages) {
        page->setAnchor({0, 0});
        page->setSize(size());
    }
    setShift(0);
}

void PageView::setShift(float shift) {
    m_shift = shift;
    for (int i = 0; i < pageCount(); ++i) {
        const float place = slotOf(i) * pageLength() + shift;
        // y grows upwards, so later pages go to negative y to lie below.
        m_pages[i]->setPosition(m_axis == Axis::Horizontal ? Vec2(place, 0) : Vec2(0, -place));
    }
}

// Needs a page, or the bounds of the clamp would cross; drag asks hasPages first.
void PageView::handleMoveLogic(float distance) {
    // The first and the last page never leave their edges.
    setShift(std::clamp(m_shift + distance, -slotOf(pageCount() - 1) * pageLength(), -slotOf(0) * pageLength()));
}

void PageView::handleReleaseLogic() {
    scrollToPage(std::clamp(m_current + releaseStep(m_shift), 0, pageCount() - 1));
}

int PageView::releaseStep(float shift) const {
    if (std::abs(shift) < turnDistance()) return 0;
    return shift < 0 ? 1 : -1;
}

bool PageView::drag(TouchPhase phase, const Touch& touch) {
    if (!isTouchEnabled() || !hasPages() || phase == TouchPhase::Began) return m_dragging = false;
    if (phase != TouchPhase::Moved) {
        if (m_dragging) handleReleaseLogic();
        return std::exchange(m_dragging, false);
    }

    // Until the drag starts the step counts from the first touch point, so the pages catch up with
    // the finger.
    const Vec2 step = toLocal(touch.position) - toLocal(m_dragging ? touch.previous : touch.start);
    const float distance = m_axis == Axis::Horizontal ? step.x : -step.y;
    m_dragging = m_dragging || std::abs(distance) > kDragThreshold;
    if (m_dragging) {
        stopTurning();
        handleMoveLogic(distance);
    }
    return m_dragging;
}

}  // namespace engine
