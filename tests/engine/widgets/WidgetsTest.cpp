/*
 * Plays touches, wheel turns, keys and text against widgets on a host without a window and checks
 * how they react. Input goes in through the host's gestures or, where a test must act while a
 * finger is down, straight through the input object. The fixture makes an empty root the scene,
 * and helpers place widgets in it by rectangle. Waiting on the host lets motions such as inertia
 * and bouncing play out before a position is read.
 */
#include <gtest/gtest.h>

#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Switch.h"
#include "engine/window/HeadlessHost.h"

namespace engine {
namespace {

class Widgets : public testing::Test {
protected:
    Widgets() {
        Stage::get().setScene(root);
        host.tick();
    }

    template <class T>
    T* place(Node& parent, Rect rect) {
        T* widget = parent.addChild(make<T>());
        widget->setSize(rect.size());
        // A widget is placed by its middle, so the centre makes it fill the rectangle. The parent
        // owns it, and the pointer returned is valid while it stays there.
        widget->setPosition(rect.center());
        return widget;
    }

    Button* addButton(Node& parent, Rect rect) {
        Button* button = place<Button>(parent, rect);
        // All buttons added this way share one counter.
        button->onTap([this] { ++taps; });
        return button;
    }

    /// 600 high, over content of 3000.
    ScrollView* addList() {
        ScrollView* list = place<ScrollView>(*root, {0, 200, 600, 600});
        list->setInnerSize({600, 3000});
        return list;
    }

    HeadlessHost host;
    Input& input = Stage::get().input();
    Ref<Node> root = Node::create();
    int taps = 0;
};

TEST_F(Widgets, AButtonThatIsCoveredWhileHeldIsNotTapped) {
    addButton(*root, {100, 100, 200, 100});
    input.touchBegan(0, {150, 150});
    // The cover arrives while the finger is down. The lift is still inside the button, yet it must
    // not count.
    place<Widget>(*root, {0, 0, 1000, 1000})->setTouchEnabled(true);
    input.touchEnded(0, {150, 150});
    EXPECT_EQ(taps, 0);
}

TEST_F(Widgets, AWidgetThatComesOverAHeldTouchCancelsItForThoseBehind) {
    struct Case {
        const char* what;
        Rect rect;
        bool swallows;
        int z;
        // Whether the cover starts to take touches after it has joined the scene, or before.
        bool enabledInScene;
        const char* heard;
    };
    const Case cases[] = {
        {"over the finger", {0, 0, 1000, 1000}, true, 1, false, "cancelled"},
        {"enabled over the finger", {0, 0, 1000, 1000}, true, 1, true, "cancelled"},
        {"beside the finger", {400, 400, 200, 200}, true, 1, false, "moved ended"},
        {"letting touches through", {0, 0, 1000, 1000}, false, 1, false, "moved ended"},
        {"behind the one that holds it", {0, 0, 1000, 1000}, true, -1, false, "moved ended"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        std::string heard;
        const auto hear = [&heard](const char* what) {
            // Joins the calls with spaces, so "cancelled" alone also proves that the later move
            // and lift were not heard.
            return [&heard, what](const Touch&) { heard += heard.empty() ? what : std::string(" ") + what; };
        };
        root->addChild(Node::create())
            ->listenForTouches({
                .began = [](const Touch&) { return true; },
                .moved = hear("moved"),
                .ended = hear("ended"),
                .cancelled = hear("cancelled"),
            });
        input.touchBegan(0, {150, 150});
        const Ref<Widget> cover = make<Widget>();
        cover->setSize(each.rect.size());
        cover->setPosition(each.rect.center());
        cover->setSwallowsTouches(each.swallows);
        cover->setTouchEnabled(!each.enabledInScene);
        root->addChild(cover, each.z);
        // Changes something only in the case that joined with touches off; for the others it
        // repeats what is set.
        cover->setTouchEnabled(true);
        input.touchMoved(0, {160, 160});
        input.touchEnded(0, {160, 160});
        EXPECT_EQ(heard, each.heard);
        root->removeAllChildren();
    }
}

TEST_F(Widgets, AButtonIsTappedOnlyByALiftInsideIt) {
    addButton(*root, {100, 100, 200, 100});
    host.drag({{150, 150}, {500, 150}});
    input.touchBegan(0, {150, 150});
    input.touchCancelled(0);
    EXPECT_EQ(taps, 0);
    // Leaving the button and coming back before the lift still taps; the lift's place decides.
    host.drag({{150, 150}, {500, 150}, {160, 150}});
    host.wait(0.5f);
    host.tap({101, 101});
    EXPECT_EQ(taps, 2);
}

TEST_F(Widgets, ANewHandlerReplacesTheOldOne) {
    Button* button = addButton(*root, {100, 100, 200, 100});
    int later = 0;
    button->onTap([&] { ++later; });
    host.tap({150, 150});
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(later, 1);
}

TEST_F(Widgets, AHiddenOrDisabledAncestorBlocksTouches) {
    Panel* panel = place<Panel>(*root, {0, 0, 500, 500});
    addButton(*panel, {100, 100, 200, 100});
    panel->setVisible(false);
    host.tap({150, 150});
    panel->setVisible(true);
    panel->setEnabled(false);
    host.tap({150, 150});
    EXPECT_EQ(taps, 0);
}

TEST_F(Widgets, ADragScrollsWithInertiaAndCancelsTheChildsTap) {
    ScrollView* list = addList();
    addButton(list->content(), {0, 0, 600, 3000});
    // The content hangs from its top: 600 - 3000 = -2400. At 0 its bottom end shows.
    EXPECT_EQ(list->contentPosition().y, -2400);
    // The button reaches down to this point, but the list begins at 200, so the part outside its
    // view must not be tapped.
    host.tap({300, 100});
    host.drag({{300, 300}, {300, 360}, {300, 420}});
    host.wait(3);
    EXPECT_EQ(taps, 0);
    // The finger moved 120, which alone gives -2280; the rest must come from inertia.
    EXPECT_GT(list->contentPosition().y, -2100);
    EXPECT_FALSE(list->isScrolling());
    // A slip of a few units is no drag, so this one taps the button.
    host.drag({{300, 300}, {303, 305}});
    EXPECT_EQ(taps, 1);
}

TEST_F(Widgets, ContentPulledPastItsEndBouncesBack) {
    ScrollView* list = addList();
    // The list already shows its top, so pulling down 400 drags the content beyond its end.
    host.drag({{300, 700}, {300, 500}, {300, 300}});
    EXPECT_LT(list->contentPosition().y, -2400);
    host.wait(2);
    EXPECT_EQ(list->contentPosition().y, -2400);
}

TEST_F(Widgets, TheWheelAndPercentagesScrollWithinTheContent) {
    ScrollView* list = addList();
    list->scrollToPercent(75, 0.5f);
    host.wait(0.5f);
    // Three quarters of the 2400 to scroll: -2400 + 1800 = -600.
    EXPECT_EQ(list->contentPosition().y, -600);

    Panel* popup = place<Panel>(*root, {0, 0, 1080, 1920});
    popup->setTouchEnabled(true);
    // The popup covers the list and takes touches, so the wheel must not reach what lies behind.
    input.wheel({300, 400}, -1);
    host.wait(1);
    EXPECT_EQ(list->contentPosition().y, -600);

    popup->removeFromParent();
    input.wheel({300, 400}, -10);
    host.wait(1);
    // Ten notches end at the limit of the content and not past it.
    EXPECT_EQ(list->contentPosition().y, 0);
}

TEST_F(Widgets, APageTurnsAtHalfItsWidthAndNotPastTheLast) {
    PageView* view = place<PageView>(*root, {0, 0, 600, 400});
    view->addPage(Node::create());
    view->addPage(Node::create());
    // The view is 600 wide, so 299 falls back and 300 turns. The last drag starts on page 1, where
    // the case before left it, and finds no page to turn to.
    for (const auto& [distance, page] : {std::pair{299, 0}, {300, 1}, {500, 1}}) {
        host.drag({{550, 200}, {550 - distance, 200}});
        host.wait(0.3f);
        EXPECT_EQ(view->currentPage(), page);
        EXPECT_EQ(view->page(page)->position().x, 0);
    }
}

TEST_F(Widgets, ASwitchFlipsOnATapAndFollowsADrag) {
    Switch* control = place<Switch>(*root, {0, 0, 200, 100});
    // Nine units sideways still count as a tap, which flips the switch; a drag ending on the left
    // half would have left it off.
    host.drag({{50, 50}, {59, 80}});
    EXPECT_TRUE(control->isOn());
    // Ten units make it a drag even though it returns to its start: a tap would have switched it
    // off, but the finger ends on the right.
    host.drag({{150, 50}, {160, 50}, {150, 50}});
    EXPECT_TRUE(control->isOn());
    host.drag({{150, 50}, {20, 50}});
    EXPECT_FALSE(control->isOn());
}

TEST_F(Widgets, AnEditBoxCountsAndErasesWholeCharacters) {
    EditBox* box = place<EditBox>(*root, {0, 0, 400, 100});
    box->setMaxLength(3);
    // Nothing has been tapped yet, so no box takes this text.
    input.text("ignored");
    host.tap({50, 50});
    input.text("aя日本");
    // The limit counts characters, not bytes: these three take 1 + 2 + 3 bytes in UTF-8. Backspace
    // then removes the three bytes of the last one together.
    EXPECT_EQ(box->text(), "aя日");
    host.press(Key::Backspace);
    EXPECT_EQ(box->text(), "aя");
    host.press(Key::Enter);
    EXPECT_FALSE(input.wantsText());
}

}  // namespace
}  // namespace engine
