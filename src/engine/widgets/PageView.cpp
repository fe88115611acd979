#include "engine/widgets/PageView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kTurnSeconds = 0.2f;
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
    m_current = std::max(m_current, 0);
    settle();
}

void PageView::removePage(int index) {
    if (!page(index)) return;
    page(index)->removeFromParent();
    m_pages.erase(m_pages.begin() + index);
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
    const float from = m_shift + slotOf(index) * pageLength();
    m_current = index;
    setShift(from);
    const auto turned = [this] {
        if (const auto handler = m_onTurned) handler();
    };
    const auto slide = [this, from](float t) { setShift(from * (1 - t)); };
    stopActions(kTurnTag);
    run(act::sequence({act::tween(from == 0 ? 0 : kTurnSeconds, slide), act::call(turned)}), kTurnTag);
}

void PageView::onResized() {
    Panel::onResized();
    settle();
}

void PageView::settle() {
    stopActions(kTurnTag);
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
        m_pages[i]->setPosition(m_axis == Axis::Horizontal ? Vec2(place, 0) : Vec2(0, -place));
    }
}

float PageView::limitShift(float shift) const {
    return std::clamp(shift, -slotOf(pageCount() - 1) * pageLength(), -slotOf(0) * pageLength());
}

int PageView::neighbour(int step) const {
    return std::clamp(m_current + step, 0, pageCount() - 1);
}

bool PageView::drag(TouchPhase phase, const Touch& touch) {
    if (!isTouchEnabled() || m_pages.empty() || phase == TouchPhase::Began) return m_dragging = false;
    if (phase != TouchPhase::Moved) {
        if (m_dragging) scrollToPage(std::abs(m_shift) < turnDistance() ? m_current : neighbour(m_shift < 0 ? 1 : -1));
        return std::exchange(m_dragging, false);
    }

    const Vec2 step = toLocal(touch.position) - toLocal(m_dragging ? touch.previous : touch.start);
    const float distance = m_axis == Axis::Horizontal ? step.x : -step.y;
    m_dragging = m_dragging || std::abs(distance) > kDragThreshold;
    if (m_dragging) {
        stopActions(kTurnTag);
        setShift(limitShift(m_shift + distance));
    }
    return m_dragging;
}

}  // namespace engine
