#pragma once

#include <array>

#include "game_ui/widgets/MyPageView.h"
#include "game_ui/widgets/rules/Carousel.h"

namespace game_ui {

/// An endless carousel, horizontal or vertical. Three layouts show any number of pages: the one that leaves on one side
/// comes back on the other and is filled anew. A layout's tag is the page that it shows.
class CCyclePageView : public MyPageView {
public:
    using Fill = std::function<void(engine::Node& layout, int page)>;

    static engine::Ref<CCyclePageView> create() { return engine::make<CCyclePageView>(); }

    /// Called whenever a layout is given a page.
    void setFill(Fill fill);
    /// Sets the number of pages.
    void SetPageSize(int count);
    /// Lets the neighbours show in margins of a third of what `offset` leaves of the view.
    void setPageOffset(float offset);
    /// A turn takes 0.2 s times this.
    void setAutoScrollSpeed(float factor) { m_durationFactor = factor; }
    /// Fills a layout with a page, unless it shows that page already and `force` is clear.
    void UpdateShowLayout(int index, engine::Node& layout, bool force);

    int getCurPageIndex() const override { return m_row.current; }
    void setCurPageIndex(int index) override;
    /// One page before the first and one after the last are good indexes too.
    void scrollToPage(int index) override;

protected:
    bool hasPages() const override { return m_row.count > 0; }
    float pageLength() const override { return viewLength() - 2 * m_margin; }
    void handleMoveLogic(float distance) override;
    void handleReleaseLogic() override;
    void settle() override;
    bool drag(engine::TouchPhase phase, const engine::Touch& touch) override;

private:
    void placeLayouts(bool refill = false);

    Carousel m_row;
    /// The previous, the current and the next one.
    std::array<engine::Node*, 3> m_layouts{};
    float m_margin = 0;
    float m_switchRatio = 0.75f;
    float m_durationFactor = 1;
    Fill m_fill;
};

}  // namespace game_ui
