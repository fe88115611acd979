/*
 * Checks how a paged view and a wrapping carousel answer swipes, scrolls by code and changes to
 * their pages. Each test runs once for a horizontal and once for a vertical view, and gives
 * distances as signed numbers that `swipe` and `pageAt` turn into screen points. The fixture
 * counts turns through the view's callback and notes the page each carousel layout was last filled
 * with, which lets `pageAt` tell what is on screen.
 */
#include <gmock/gmock.h>

#include "engine/widgets/Button.h"
#include "game_ui/widgets/CCyclePageView.h"
#include "support/game/GameTest.h"

namespace {

using engine::Axis;
using game_ui::CCyclePageView;
using game_ui::MyPageView;

class PageViews : public GameTest, public testing::WithParamInterface<Axis> {
protected:
    /// A view 1080 square at the bottom of the screen.
    template <class View>
    View& show() {
        game().home();
        View& view = *game().mainLayer().addChild(View::create(), 200);
        view.setAnchor({0, 0});
        view.setSize({1080, 1080});
        view.setDirection(GetParam());
        view.onPageTurned([this] { ++turns; });
        return view;
    }

    /// Positive is towards the later pages.
    void swipe(float distance) {
        // Later pages lie to the right or below, so the finger goes left or up: 100 gives (-100,
        // 0) or (0, 100).
        const Vec2 way = GetParam() == Axis::Horizontal ? Vec2(-distance, 0) : Vec2(0, distance);
        game().drag({kMiddle, kMiddle + way / 2.f, kMiddle + way});
        game().wait(0.3f);
    }

    /// The page that lies this far from the middle, towards the later ones.
    int pageAt(const engine::Node& view, float distance) {
        const Vec2 point = kMiddle + (GetParam() == Axis::Horizontal ? Vec2(distance, 0) : Vec2(0, -distance));
        for (const auto& layout : view.children()) {
            // `at` throws if the layout was never filled; -1 is left for a point that no child
            // covers.
            if (layout->containsWorldPoint(point)) return filled.at(layout.get());
        }
        return -1;
    }

    CCyclePageView& showCarousel() {
        auto& view = show<CCyclePageView>();
        view.setPageOffset(0);
        view.SetPageSize(5);
        view.setFill([this](engine::Node& layout, int page) { filled[&layout] = page; });
        return view;
    }

    const Vec2 kMiddle{540, 540};
    int turns = 0;
    std::map<const engine::Node*, int> filled;
};

TEST_P(PageViews, PagesAreMadeOnDemandAndTurnPastTheThreshold) {
    auto& view = show<MyPageView>();
    swipe(500);
    view.scrollToPage(0);
    view.addWidgetToPage(engine::Node::create(), 0, false);
    view.addWidgetToPage(engine::Node::create(), -1, true);
    EXPECT_EQ(view.getCurPageIndex(), -1);

    // Page 0 is made, index 7 appends just one page, which becomes page 1, and index 1 then finds
    // it there: two pages, with two widgets on the second.
    for (const int index : {0, 7, 1}) view.addWidgetToPage(engine::Node::create(), index, true);
    ASSERT_EQ(view.pageCount(), 2);
    EXPECT_EQ(view.page(1)->children().size(), 2u);
    view.setCustomScrollThreshold(100);
    for (const auto& [distance, page] : {std::pair{90, 0}, {120, 1}, {120, 1}, {-120, 0}}) {
        swipe(distance);
        EXPECT_EQ(view.getCurPageIndex(), page) << distance;
    }
    // The total matches the four swipes, although the 90 and the second 120 end on the page they
    // began on.
    EXPECT_EQ(turns, 4);
    view.setUsingCustomScrollThreshold(false);
    swipe(120);
    EXPECT_EQ(view.getCurPageIndex(), 0);

    view.removePage(view);
    view.removePage(*view.page(0));
    ASSERT_EQ(view.pageCount(), 1);
    EXPECT_EQ(view.page(0)->children().size(), 2u);
    view.removeAllPages();
    EXPECT_EQ(view.getCurPageIndex(), -1);
}

TEST_P(PageViews, TheCarouselWrapsBothWaysWithItsNeighboursInTheMargins) {
    auto& view = showCarousel();
    // Pages are 600 long and turn at half of that: 299 stays, -300 goes back from 0 to 4, and 1000
    // is nearer to two pages than to one, so 1 becomes 3.
    for (const auto& [distance, page] : {std::pair{299, 0}, {-300, 4}, {300, 0}, {500, 1}, {1000, 3}, {-380, 2}}) {
        swipe(distance);
        EXPECT_EQ(view.getCurPageIndex(), page) << distance;
        const std::vector seen{pageAt(view, -301), pageAt(view, -299), pageAt(view, 299), pageAt(view, 301)};
        EXPECT_THAT(seen, testing::ElementsAre((page + 4) % 5, page, page, (page + 1) % 5)) << distance;
    }
    EXPECT_EQ(turns, 6);
}

TEST_P(PageViews, TheCarouselScrollsByCodeAndIgnoresBadIndexes) {
    auto& view = showCarousel();
    for (const int index : {0, -2, 6}) view.scrollToPage(index);
    game().wait(1);
    EXPECT_EQ(turns, 0);

    view.setAutoScrollSpeed(2);
    // The scroll counts as one turn, on arrival between 0.3 and 0.45 seconds, though page 3 is
    // more than one page away.
    view.scrollToPage(3);
    game().wait(0.3f);
    EXPECT_EQ(turns, 0);
    game().wait(0.15f);
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(pageAt(view, 0), 3);

    view.SetPageSize(0);
    swipe(400);
    view.scrollToPage(0);
    EXPECT_EQ(turns, 1);
}

TEST_P(PageViews, TheCarouselLeavesAGestureOnAChildAlone) {
    auto& view = showCarousel();
    engine::Button& button = *view.findTag(0)->addChild(engine::Button::create());
    button.setSize({200, 200});
    // The button lies under the point where `swipe` begins, so the gesture starts on the child and
    // not on the bare page.
    button.setPosition(button.parent()->toLocal(kMiddle));
    swipe(400);
    EXPECT_EQ(view.getCurPageIndex(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothAxes, PageViews, testing::Values(Axis::Horizontal, Axis::Vertical));

}  // namespace
