/*
 * Turns three layouts into an endless row of pages. SetPageSize makes the layouts, and settle then
 * measures the row and puts the current page at rest. Drags and animated turns both go through
 * handleMoveLogic, which moves the Carousel, rotates the layouts by the pages passed and has
 * placeLayouts position them. UpdateShowLayout fills a layout only when its tag differs from its
 * page, so a turn refills just the layout that changed sides.
 */
#include "game_ui/widgets/CCyclePageView.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game_ui {
namespace {

constexpr float kLeastMargin = 100;
constexpr float kGreatestMargin = 240;
constexpr float kSwitchRatioWithMargins = 0.35f;
/// Of a page's length, so that in a narrow view a turn still reaches the neighbour.
constexpr float kGreatestSwitchRatio = 0.75f;
constexpr float kAtRest = 0.000001f;

}  // namespace

void CCyclePageView::setFill(Fill fill) {
    m_fill = std::move(fill);
    // Layouts tagged while another fill, or none, was set count as up to date, so the refill must
    // be forced.
    placeLayouts(true);
}

void CCyclePageView::SetPageSize(int count) {
    m_row.count = std::max(count, 0);
    m_row.current = m_row.wrap(m_row.current);
    for (Node*& layout : m_layouts) {
        if (!layout) layout = addChild(createPage());
        layout->setAnchor({0, 0});
        // No wrapped page is -1, so settle fills every layout anew even where the page number
        // stays the same.
        layout->setTag(-1);
        layout->setVisible(hasPages());
    }
    settle();
}

void CCyclePageView::setPageOffset(float offset) {
    // With a view of 720 and an offset of 300 the margin is 140 and a page is 440 long.
    m_margin = std::clamp((viewLength() - offset) / 3, kLeastMargin, kGreatestMargin);
    m_switchRatio = kSwitchRatioWithMargins;
    settle();
}

void CCyclePageView::UpdateShowLayout(int index, Node& layout, bool force) {
    const int page = m_row.wrap(index);
    if (!hasPages() || (!force && layout.tag() == page)) return;
    layout.setTag(page);
    if (m_fill) m_fill(layout, page);
}

void CCyclePageView::setCurPageIndex(int index) {
    if (index < 0 || index >= m_row.count) return;
    m_row.current = index;
    settle();
}

void CCyclePageView::scrollToPage(int index) {
    const float distance = m_row.distanceTo(index);
    if (!hasPages() || index < -1 || index > m_row.count || std::abs(distance) <= kAtRest) return;
    // Each call moves the row by the share of the distance gained since the last one. At the end
    // the target is set outright, which removes rounding errors.
    turn(kTurnSeconds * m_durationFactor, [this, distance, target = m_row.wrap(index), done = 0.f](float t) mutable {
        handleMoveLogic(distance * (t - std::exchange(done, t)));
        if (t < 1) return;
        m_row.current = target;
        m_row.shift = 0;
        placeLayouts();
    });
}

void CCyclePageView::handleMoveLogic(float distance) {
    const int size = static_cast<int>(m_layouts.size());
    const int steps = m_row.move(distance);
    // One page forward makes the previous layout the next one. One page back gives 2, which brings
    // the last layout to the front.
    std::ranges::rotate(m_layouts, m_layouts.begin() + (steps % size + size) % size);
    placeLayouts();
}

void CCyclePageView::handleReleaseLogic() {
    scrollToPage(m_row.current + releaseStep(m_row.shift));
}

void CCyclePageView::settle() {
    stopTurning();
    m_row.shift = 0;
    m_row.pageLength = pageLength();
    m_row.switchDistance = std::min(m_switchRatio * viewLength(), kGreatestSwitchRatio * pageLength());
    placeLayouts();
}

bool CCyclePageView::drag(engine::TouchPhase phase, const engine::Touch& touch) {
    // A gesture that begins on a child widget stays with that child.
    return isFollowing(touch) && MyPageView::drag(phase, touch);
}

void CCyclePageView::placeLayouts(bool refill) {
    if (!hasPages()) return;
    const bool horizontal = axis() == engine::Axis::Horizontal;
    int slot = -1;
    for (Node* layout : m_layouts) {
        const float place = static_cast<float>(slot) * pageLength() + m_row.shift;
        layout->setSize(horizontal ? Size{pageLength(), size().height} : Size{size().width, pageLength()});
        // Later pages lie to the right, or further down where the row is vertical.
        layout->setPosition(horizontal ? Vec2(m_margin + place, 0) : Vec2(0, m_margin - place));
        UpdateShowLayout(m_row.current + slot++, *layout, refill);
    }
}

}  // namespace game_ui
