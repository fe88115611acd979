/*
 * Drives the one shared stage by hand and checks what the nodes of its scene do in answer to
 * ticks, input and notifications. The fixture puts an empty root on the stage, ticks once, and
 * clears the stage at the end. Callbacks append words to a shared list of events, and comparing
 * that list exactly proves order, count and silence in one step. Time here is ticks, not the wall
 * clock: a tick is 0.025 s, so 0.1 s is four of them.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include <gmock/gmock.h>

#include "engine/scene/Input.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// Calls back from each of a node's hooks.
struct Probe : Node {
    // The hooks start as lambdas that do nothing, since calling an unset std::function would
    // throw.
    std::function<void()> entered = [] {};
    std::function<void()> updated = [] {};
    std::function<void()> destroyed = [] {};

    // This body runs before the Node part is torn down, so the callback still finds the base
    // object whole.
    ~Probe() override { destroyed(); }
    void onEnter() override { entered(); }
    void update(float) override { updated(); }
};

class Scene : public testing::Test {
protected:
    Scene() {
        stage.setScene(root);
        stage.tick();
    }
    // The stage outlives each test. It is emptied in this body, while the list that the callbacks
    // write to still exists.
    ~Scene() override { stage.clear(); }

    void wait(float seconds) {
        // Rounds to whole ticks: a quotient such as 0.1 / 0.025 may come out a hair below 4, and
        // cutting it off would lose a tick.
        for (long i = std::lround(seconds / kTickSeconds); i > 0; --i) stage.tick();
    }
    std::function<void()> note(std::string event) {
        // Copies the word but holds the fixture by pointer, so the callback must not run after the
        // test has ended.
        return [this, event] { events.push_back(event); };
    }
    Node* addListener(std::string name, bool swallows) {
        Node* node = root->addChild(Node::create());
        // Returning true takes the touch, which is what brings the later "ended" call to this
        // listener.
        node->listenForTouches({.began = [this, name](const Touch&) { return events.push_back(name), true; },
                                .ended = [this, name](const Touch&) { events.push_back(name + " ended"); },
                                .swallows = swallows});
        return node;
    }

    Stage& stage = Stage::get();
    Ref<Node> root = Node::create();
    std::vector<std::string> events;
};

// Exactly "returned", then "destroyed", shows two things: the parent outlives the callback that
// removed it, and nothing calls the removed child again.
TEST_F(Scene, ANodeMayRemoveItsParentInAnyCallbackAndBothGoWhenItReturns) {
    using Hook = std::function<void(Probe&, std::function<void()>)>;
    // Each entry installs the same leaving callback on a different hook of the child.
    const Hook hooks[] = {
        [](Probe& node, auto leave) { node.entered = leave; },
        [](Probe& node, auto leave) { node.updated = leave, node.setUpdating(true); },
        [](Probe& node, auto leave) { node.after(0, leave); },
        [](Probe& node, auto leave) {
            // The second call must not run once the first has removed the node, or "returned"
            // would be noted twice.
            node.run(act::sequence({act::call(leave), act::call(leave)}));
        },
        [](Probe& node, auto leave) { node.observe("leave", leave); },
        [](Probe& node, auto leave) { node.listenForKeys([=](Key) { return leave(), true; }); },
        [](Probe& node, auto leave) { node.listenForTouches({.began = [=](const Touch&) { return leave(), true; }}); },
    };
    for (const Hook& hook : hooks) {
        events.clear();
        {
            const Ref<Probe> parent = make<Probe>();
            parent->destroyed = note("destroyed");
            // The callback holds a bare pointer. An owning one would close a ring from parent to
            // child to callback to parent, and "destroyed" would never come.
            hook(*parent->addChild(make<Probe>()), [this, parent = parent.get()] {
                parent->removeFromParent();
                events.push_back("returned");
            });
            // The entered hook already fires here, while the local reference still holds the
            // parent; that reference ends with this block, leaving the scene as owner.
            root->addChild(parent);
        }
        // Every hook gets the whole round of stimuli, so those meant for other hooks also probe
        // for calls to a node that is gone.
        stage.tick();
        notify("leave");
        stage.input().key(Key::Back);
        stage.input().touchBegan(0, {});
        stage.input().touchEnded(0, {});
        EXPECT_THAT(events, ElementsAre("returned", "destroyed")) << "hook " << &hook - hooks;
    }
}

// Time that one step of a sequence does not use goes to the next step within the same tick.
TEST_F(Scene, ActionsStartOnTheNextTickAndCarryLeftoverTime) {
    Node* node = root->addChild(Node::create());
    node->run(act::sequence({act::call(note("began")), act::delay(0.01f), act::moveBy(0.1f, {100, 0})}));
    EXPECT_TRUE(events.empty());
    stage.tick();
    EXPECT_THAT(events, ElementsAre("began"));
    // The call takes no time and the delay 0.01 s of the 0.025 s tick, so 0.015 s are left for the
    // move: 0.015 / 0.1 * 100 = 15.
    EXPECT_NEAR(node->position().x, 15, 0.01);
    wait(0.1f);
    // The move's end falls inside a tick, yet the position is exactly 100, with no overshoot and
    // no rounding left over.
    EXPECT_EQ(node->position().x, 100);
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Scene, RepeatedAndParallelActionsEndExactly) {
    Node* node = root->addChild(Node::create());
    // The two parts differ in length, so a round lasts as long as the longer one, 0.07 s, which is
    // no whole number of ticks. Three rounds must still add up to 3 * 10 across and 3 * 8 up.
    const Action hop = act::together({act::moveBy(0.03f, {10, 0}), act::moveBy(0.07f, {0, 8}, Ease::BackOut)});
    node->run(act::repeat(act::sequence({hop, act::call(note("hop"))}), 3));
    wait(1);
    EXPECT_EQ(events.size(), 3u);
    EXPECT_NEAR(node->position().x, 30, 0.01);
    EXPECT_NEAR(node->position().y, 24, 0.01);
}

TEST_F(Scene, AnEndlessMotionRestsAtTheEndOfARoundOnceItHasPlayedItsTime) {
    // Rounds of 1.5 s: the third ends past the four seconds, and the node rests as that round left it.
    Node* node = root->addChild(Node::create());
    node->run(act::forever(act::sequence({act::fadeOut(0.75f), act::fadeIn(0.75f), act::call(note("round"))})));
    // After 4 s the third round, which ends at 4.5 s, is still playing.
    wait(4);
    EXPECT_TRUE(node->hasActions());
    wait(1);
    EXPECT_FALSE(node->hasActions());
    EXPECT_EQ(events.size(), 3u);
    EXPECT_EQ(node->opacity(), 255);
    // The count is the first whose rounds together reach four seconds: one of 10 s, or four of 1
    // s.
    EXPECT_EQ(act::roundsBeforeRest(act::delay(10)), 1);
    EXPECT_EQ(act::roundsBeforeRest(act::delay(1)), 4);
}

TEST_F(Scene, ATickRunsActionsThenUpdatesThenTimersAlsoOnHiddenNodes) {
    Probe* node = root->addChild(make<Probe>());
    node->setVisible(false);
    // The timer is set first and the action last, the reverse of the expected order, so the order
    // of setting up cannot explain the result.
    node->after(0, note("timer"));
    node->updated = note("update");
    node->setUpdating(true);
    node->run(act::together({act::call(note("action")), act::moveBy(1, {5, 5})}));
    // Clears the need to redraw, so that the check at the end shows whether moving a hidden node
    // asks for a new picture.
    stage.markDrawn();
    stage.tick();
    EXPECT_THAT(events, ElementsAre("action", "update", "timer"));
    EXPECT_FALSE(stage.needsRedraw());
}

TEST_F(Scene, SchedulingAPendingKeyRestartsItsDelayAndKeepsTheFirstCallback) {
    root->after(0.1f, "key", note("first"));
    wait(0.075f);
    // Three ticks have passed. The delay starts anew, so the timer is due at 0.175 s instead of
    // 0.1 s, and nothing has run at 0.15 s.
    root->after(0.1f, "key", note("second"));
    wait(0.075f);
    EXPECT_TRUE(events.empty());
    wait(1);
    // One entry only: the second call moved the due time, but its callback was dropped.
    EXPECT_THAT(events, ElementsAre("first"));
}

TEST_F(Scene, TheStageForetellsTheTickInWhichATimerRuns) {
    // Told before each tick that the soonest timer runs in n ticks, a host may sleep through n - 1 of them: the timer
    // must run exactly in the n-th. Right after a timer ran, the next tick is foretold, for the updates that follow it.
    using Set = std::function<void(Node&, std::function<void()>)>;
    const Set timers[] = {
        [](Node& node, auto ran) { node.after(0, ran); },
        [](Node& node, auto ran) { node.after(0.2f, ran); },
        [](Node& node, auto ran) { node.after(1.01f, ran); },
        [](Node& node, auto ran) { node.every(0.05f, "every", ran); },
        [](Node& node, auto ran) { node.every(0.3f, "every", ran); },
        [](Node& node, auto ran) {
            node.after(0.5f, "restarted", ran);
            // Runs at 0.15 s and pushes the pending timer from 0.5 s to 0.65 s, so a forecast kept
            // from before would be too early.
            node.after(0.15f, [&node, ran] {
                ran();
                node.after(0.5f, "restarted", ran);
            });
        },
    };
    for (const Set& set : timers) {
        const auto which = &set - timers;
        Node* node = root->addChild(Node::create());
        stage.tick();
        constexpr int kTicks = 100;
        // Ticks count from 1. The forecast for tick n is stored before that tick runs, so a timer
        // running in it finds n entries.
        std::vector<int> ranIn;
        std::vector<std::optional<int>> foretold;
        set(*node, [&] { ranIn.push_back(static_cast<int>(foretold.size())); });
        while (foretold.size() < kTicks) {
            foretold.push_back(stage.ticksUntilTimer());
            stage.tick();
        }
        // With no run at all, a stage that foretold nothing would pass every check below.
        ASSERT_FALSE(ranIn.empty()) << "timer " << which;
        for (int tick = 1; tick <= kTicks; ++tick) {
            const std::optional<int> told = foretold[tick - 1];
            // The first run in this tick or a later one.
            const auto next = std::ranges::lower_bound(ranIn, tick);
            if (std::ranges::binary_search(ranIn, tick - 1)) {
                EXPECT_EQ(told, 1) << "timer " << which << ", the tick after it ran";
            } else if (next == ranIn.end()) {
                // No further run was recorded, so the forecast must be empty or name a tick past
                // the last: told 12 before tick 90 means tick 101.
                EXPECT_TRUE(!told || tick + *told - 1 > kTicks) << "timer " << which << ", tick " << tick;
            } else {
                // Before tick 3, a timer that runs in tick 8 is 8 - 3 + 1 = 6 ticks away, counting
                // the coming one.
                EXPECT_EQ(told, *next - tick + 1) << "timer " << which << ", tick " << tick;
            }
        }
        // Takes the node's timers off the scene, so they cannot mix with the next case's
        // forecasts.
        node->removeFromParent();
    }
}

TEST_F(Scene, ATimerThatPollsEveryTickOrWaitsOffTheSceneForetellsNothing) {
    Node* node = root->addChild(Node::create());
    node->every(0, "poll", [] {});
    node->every(kTickSeconds, "each tick", [] {});
    const Ref<Node> away = Node::create();
    away->after(0.1f, [] {});
    stage.tick();
    for (int tick = 0; tick < 10; ++tick, stage.tick()) EXPECT_EQ(stage.ticksUntilTimer(), std::nullopt);
    root->addChild(away);
    // Eleven ticks went by while the node was away, more than its 0.1 s, yet the full four remain:
    // its delay stands still off the scene.
    EXPECT_EQ(stage.ticksUntilTimer(), 4);
}

TEST_F(Scene, ADetachedNodeKeepsItsTimersForLater) {
    Node* node = root->addChild(Node::create());
    node->after(0.05f, note("fired"));
    // The returned reference keeps the node alive while it has no parent.
    const Ref<Node> kept = node->detach();
    wait(1);
    EXPECT_TRUE(events.empty());
    root->addChild(kept);
    wait(0.05f);
    EXPECT_THAT(events, ElementsAre("fired"));
}

TEST_F(Scene, TouchesGoFrontToBackUntilOneIsSwallowed) {
    addListener("behind", false);
    Node* reordered = addListener("reordered", false);
    addListener("global", false)->setGlobalZ(1);
    addListener("swallower", true);
    // Setting the order, even to the same value, puts the node in front of its siblings of that
    // order, so it now comes before "swallower". The raised global order still goes first.
    reordered->setZOrder(0);
    stage.input().touchBegan(0, {});
    // These listeners have no cancelled callback, so a cancelled touch reaches them as ended.
    stage.input().cancelTouches();
    EXPECT_THAT(events,
                ElementsAre("global", "reordered", "swallower", "global ended", "reordered ended", "swallower ended"));
}

// The order of listeners is kept between touches; each change here must show in the next question.
TEST_F(Scene, WhetherABoardIsCoveredFollowsEveryChangeOfTheScene) {
    // The answer depends on the node's visibility alone and ignores the point. The node is held by
    // a bare pointer, since an owning one inside its own listener would keep it alive for good.
    const auto covering = [](Node* cover) {
        return TouchListener{.began = [](const Touch&) { return true; },
                             .swallows = true,
                             .covers = [cover](Vec2) { return cover->isVisible(); }};
    };
    struct Case {
        const char* change;
        // Whether the cover is in the scene before the change, which is also the answer expected
        // then.
        bool coverAdded;
        std::function<void(Node& board, Node& cover, Node& front)> apply;
        bool coveredAfter;
    };
    const Case cases[] = {
        {"a cover comes in front", false, [](Node&, Node& cover, Node& front) { front.addChild(Ref(&cover)); }, true},
        {"the cover leaves", true, [](Node&, Node& cover, Node&) { cover.removeFromParent(); }, false},
        {"the cover goes behind", true, [](Node&, Node&, Node& front) { front.setZOrder(-1); }, false},
        {"the board is reordered to the top", true, [](Node& board, Node&, Node&) { board.setZOrder(0); }, false},
        {"the board is lifted above", true, [](Node& board, Node&, Node&) { board.setGlobalZ(1); }, false},
        {"the cover's parent is put below", true, [](Node&, Node&, Node& front) { front.setGlobalZ(-1); }, false},
        {"the cover is hidden", true, [](Node&, Node& cover, Node&) { cover.setVisible(false); }, false},
        {"the cover stops listening", true, [](Node&, Node& cover, Node&) { cover.stopListeningForTouches(); }, false},
        {"a node in front starts to listen", false,
         [&](Node&, Node&, Node& front) { front.listenForTouches(covering(&front)); }, true},
        {"a group that holds a cover comes in", false,
         [](Node&, Node& cover, Node& front) {
             // The cover joins as a grandchild of what is added, so looking at the added node
             // alone would miss it.
             const Ref<Node> group = Node::create();
             group->addChild(Ref(&cover));
             front.parent()->addChild(group);
         },
         true},
    };
    for (const Case& each : cases) {
        root->removeAllChildren();
        Node* board = root->addChild(Node::create());
        board->listenForTouches({.began = [](const Touch&) { return true; }});
        Node* front = root->addChild(Node::create());
        // Held here so that the cover survives the cases that take it out of the scene.
        const Ref<Node> cover = Node::create();
        cover->listenForTouches(covering(cover.get()));
        if (each.coverAdded) front->addChild(cover);
        // Asking before the change is part of the test: an order kept from this question must not
        // answer the next one.
        const bool coveredBefore = Input::isCoveredInFrontOf(*board, {});

        each.apply(*board, *cover, *front);
        EXPECT_EQ(coveredBefore, each.coverAdded) << each.change;
        EXPECT_EQ(Input::isCoveredInFrontOf(*board, {}), each.coveredAfter) << each.change;
    }
}

TEST_F(Scene, ATouchGoesOnToThoseBehindWhenAListenerChangesTheSceneAsItBegins) {
    addListener("behind", false);
    Node* maker = root->addChild(Node::create());
    maker->listenForTouches({.began = [this, maker](const Touch&) {
        events.push_back("maker");
        // The new listener stands in front of "behind" but does not join the touch being
        // delivered. The second touch finds it first, and the maker no longer there.
        addListener("new", false);
        maker->removeFromParent();
        return false;
    }});
    stage.input().touchBegan(0, {});
    stage.input().touchBegan(1, {});
    EXPECT_THAT(events, ElementsAre("maker", "behind", "new", "behind"));
}

TEST_F(Scene, ObserversMayComeAndGoDuringDelivery) {
    // Both are declared before the subscription whose callback assigns them, so they are destroyed
    // after it.
    Subscription late;
    Subscription dropped;
    const Subscription first = subscribe("news", [&](const std::string& text) {
        events.push_back(text);
        // Ends a subscription whose turn has not come yet; it must stay silent in this same
        // delivery.
        dropped = {};
        late = subscribe("news", [&](const std::string&) { events.push_back("late"); });
    });
    dropped = subscribe("news", [&](const std::string&) { events.push_back("dropped"); });
    notify("news", "hello");
    EXPECT_THAT(events, ElementsAre("hello"));
}

TEST_F(Scene, ADestructorsNotificationReachesOthersButNotItself) {
    Probe* node = root->addChild(make<Probe>());
    // Sent from the destructor while the node's own observer is still registered; calling that one
    // would reach a half-destroyed node.
    node->destroyed = [] { notify("gone"); };
    node->observe("gone", note("self"));
    root->observe("gone", note("other"));
    // Tells a node that was destroyed from one that merely left the scene.
    const Weak<Node> weak(node);
    node->removeFromParent();
    EXPECT_THAT(events, ElementsAre("other"));
    EXPECT_FALSE(weak);
}

TEST_F(Scene, TheOldSceneLivesThroughAFadeInWhichNoSceneIsTouched) {
    addListener("old", true);
    const Weak<Node> old(root.get());
    // Drops the test's own reference, so that the old scene lives on by the stage's hold alone.
    root = Node::create();
    addListener("new", true);
    stage.setScene(root, 1);
    // Halfway through the fade of 1 s the old scene is still shown under a nearly opaque cover,
    // and the touch reaches neither listener.
    wait(0.5f);
    stage.input().touchBegan(0, {});
    EXPECT_EQ(stage.shownScene(), old.get());
    EXPECT_GT(stage.fadeCover().a, 230);
    // Brings the total to 1.05 s, just past the end of the fade.
    wait(0.55f);
    EXPECT_FALSE(old);
    stage.input().touchBegan(0, {});
    EXPECT_THAT(events, ElementsAre("new"));
}

TEST_F(Scene, PointsMapThroughAnchorScaleAndClockwiseRotation) {
    Node* node = root->addChild(Node::create());
    node->setSize({100, 50});
    node->setAnchor({0.5f, 0.5f});
    node->setPosition(300, 200);
    node->setScale(2);
    node->setRotation(90);
    // The point lies 50 right of the anchor at (50, 25). Scaling makes that 100, and a quarter
    // turn clockwise points it down: (300, 200 - 100).
    EXPECT_LT(glm::distance(node->toWorld({100, 25}), Vec2(300, 100)), 0.01);
    // Scaled and turned, the node spans 250 to 350 across and 100 to 300 up. Without the turn it
    // would span 200 to 400 across, and the second point would be inside.
    EXPECT_TRUE(node->containsWorldPoint({345, 295}));
    EXPECT_FALSE(node->containsWorldPoint({355, 200}));
}

TEST_F(Scene, AMissingNodeIsLoggedAndStoodInFor) {
    const LogCapture log;
    root->get("panel/title").setVisible(false);
    EXPECT_TRUE(log.contains("panel/title"));
    EXPECT_TRUE(root->children().empty());
}

}  // namespace
}  // namespace engine
