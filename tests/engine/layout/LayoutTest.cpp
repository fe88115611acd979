/*
 * Checks how layouts, timelines and skeletons written as YAML behave once they are built and
 * loaded. The fixture writes the YAML into a project, builds it, loads the built file and puts the
 * result on the stage's overlay. Tests then move time on through the headless host, by a number of
 * frames or until a condition holds, and compare positions, texts and visibility with values
 * worked out from the YAML. Handlers append to one shared list, so the order of events can be
 * checked as well as their number.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "base/FileIO.h"
#include "base/TempFolder.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/NodeBuilder.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/window/HeadlessHost.h"
#include "support/LogCapture.h"
#include "support/assets/AssetProject.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Blueprints : public testing::Test {
protected:
    // The overlay holds the node, so the reference is good only while the node stays there. The
    // YAML goes to the same a.yaml on each call; a test that wants another instance of it calls
    // loadLayout("a.csb") itself.
    Node& layout(const std::string& yaml) {
        project.write("layouts/a.yaml", yaml);
        project.build();
        return *Stage::get().overlay().addChild(loadLayout("a.csb"));
    }

    Skeleton& skeleton(const std::string& yaml) {
        project.write("animations/a.yaml", yaml);
        project.build();
        return *Stage::get().overlay().addChild(Skeleton::create("animation/a.skel"));
    }

    // Counts in frames because the YAML does: passFrames(15) waits 15 / kFramesPerSecond seconds.
    void passFrames(float frames) { host.wait(frames / kFramesPerSecond); }
    auto note() {
        return [this](const std::string& name) { heard.push_back(name); };
    }

    // Members are destroyed in reverse order, so the host goes before the project whose built
    // files it runs on.
    AssetProject project;
    HeadlessHost host;
    std::vector<std::string> heard;
};
using Layouts = Blueprints;
using Timelines = Blueprints;
using Skeletons = Blueprints;

TEST_F(Layouts, AreLaidOutAgainForASize) {
    Node& root = layout(R"(
/corner: {sprite: red.png, right: 10, top: 30}
/bar:
  panel: ink
  left: 20
  right: 80
  h: 25%
  y: -100
  /half: {image: red.png, size: [50%, 10], at: [0, 5], anchor: [0, 0]}
/list:
  scroll: vertical
  size: [100%, 200]
  inner: [100%, 900]
  /first: {size: [100%-20, 50], top: 0})");
    // A second copy of the layout inside the first shows where laying out stops: it must keep its
    // own size and place.
    Node* added = root.addChild(loadLayout("a.csb"));
    added->setPosition(7, 7);
    layOut(root, {500, 1000});

    // Sides are measured from the parent's edges, with y upwards: x = 500 - 10 - 40 = 450 and y =
    // 1000 - 30 - 20 = 950 for a picture of 40 by 20.
    EXPECT_EQ(root.get<Node>("corner").bounds(), (Rect{450, 950, 40, 20}));
    // The width is what left and right leave, 500 - 20 - 80 = 400, and the height is 25% of 1000.
    // A plain y counts from the parent's middle: the centre is at 500 - 100 = 400, so the lower
    // edge is at 400 - 125 = 275.
    EXPECT_EQ(root.get<Node>("bar").bounds(), (Rect{20, 275, 400, 250}));
    EXPECT_EQ(root.get<Node>("half").bounds(), (Rect{0, 5, 200, 10}));
    // Children of a scroll view are laid out in its inner size, not the visible one: 900 - 50 =
    // 850 from the bottom, and 500 - 20 = 480 wide, centred, which leaves 10 on the left.
    EXPECT_EQ(root.get<ScrollView>("list").content().child("first")->bounds(), (Rect{10, 850, 480, 50}));
    EXPECT_EQ(added->bounds(), (Rect{7, 7, 1080, 1920}));
}

TEST_F(Layouts, AreSharedWhileSomethingBuiltFromThemLivesAndLetGoAfter) {
    Node& first = layout("/dot: {sprite: red.png}\n");
    Ref<Node> second = loadLayout("a.csb");
    ASSERT_TRUE(first.origin() && second->origin());
    EXPECT_EQ(first.origin()->tree, second->origin()->tree);
    // Held weakly, so that the test does not itself keep the blueprint alive. It must outlast the
    // first node, as the second still uses it, and go with the second.
    const std::weak_ptr<const Blueprint> blueprint = *readBlueprint("a.csb");
    first.removeFromParent();
    EXPECT_FALSE(blueprint.expired());
    second = nullptr;
    EXPECT_TRUE(blueprint.expired());
}

TEST_F(Layouts, ComponentsTakeParametersChangesAndChildren) {
    project.write("layouts/kit/kit.yaml", R"(
components:
  button:
    params: {label: , width: 100}
    button: red.png
    size: [$width, 30]
    left: 0
    /label: {key: $label, color: ink}
    /icon: {sprite: red.png}
  wide: {use: button, width: 300}
  popup:
    slot: board
    /board: {size: 400, /close: {use: button}})");
    Node& root = layout(R"(
use: popup
/close: {tag: 4, /icon: none}
/ok$i: {for: {i: 1..3}, if: $(i != 2), use: wide, label: hello, x: $index*10, /label: {fontSize: 20}}
//outside: {props: {role: spare}})");

    Node& board = root.get<Node>("board");
    // The three are close, ok1 and ok3. The condition drops i = 2, and the node written with two
    // slashes goes to the root instead of the slot.
    ASSERT_EQ(board.children().size(), 3u);
    EXPECT_EQ(root.findTag<Button>(4), board.child("close"));
    EXPECT_EQ(board.child("close")->child("icon"), nullptr);
    // The index counts from 0 and includes the item left out, so ok3 has index 2 and x = 20. That
    // x replaces the button's left: 0, giving a left edge of 200 + 20 - 150 = 70 in a board 400
    // wide.
    EXPECT_EQ(board.get<Button>("ok3").bounds(), (Rect{70, 185, 300, 30}));
    EXPECT_EQ(root.child("outside")->property("role"), "spare");

    const Label& label = board.get<Label>("ok1/label");
    EXPECT_EQ(label.text(), "Hello");
    EXPECT_EQ(label.fontSize(), 20);
    EXPECT_EQ(label.textColor(), Color::hex(0x102030));
    EXPECT_EQ(label.property(kThemeProperty), "7");
    EXPECT_EQ(label.property(kTextKeyProperty), "hello");
}

TEST_F(Layouts, ADamagedFileIsLoggedAndItsTimelineStillEnds) {
    project.write("layouts/a.yaml", "/a: {play: {0-9: {x: [0, 9]}}}");
    project.build();
    const std::string good = project.built("a.csb");
    std::string altered = good;
    // One bit changed in the middle keeps the length right, so the damage can't be noticed from
    // the size alone.
    altered[good.size() / 2] ^= 1;

    for (const std::string& bytes : {std::string(), good.substr(0, 17), good.substr(0, good.size() - 1), altered}) {
        const LogCapture log;
        ASSERT_TRUE(file::write(project.builtPath("a.csb"), bytes));
        Node* root = Stage::get().overlay().addChild(loadLayout("a.csb"));
        EXPECT_TRUE(log.contains("a.csb"));
        bool done = false;
        // The range is given in frames because a damaged file has no names or motions to offer.
        // The callback must still come, or a game waiting for it would hang.
        Timeline::create(*root)->play(0, 9, [&] { done = true; });
        EXPECT_TRUE(host.waitUntil([&] { return done; }));
    }
}

TEST_F(Timelines, StretchAMotionOverItsRangeAndHoldBetweenRanges) {
    Node& root = layout(R"(
animations: {open: 0-30, again: 30-60, close: 90-120}
motions:
  slide: {params: {by: 10}, x: [$by, 0], ease: linear}
/a:
  at: [100, 0]
  scale: 2
  play: {open|again: {use: slide, by: 60}, close: {x: [20, 50], scale: [1, 0.25]}, close 50%: {visible: false}})");
    Node& node = root.get<Node>("a");
    const auto timeline = Timeline::create(root);
    EXPECT_EQ(node.position().x, 100);

    timeline->play("open");
    // Motion values are added to the place in the layout: 100 + 60 at the start, 100 + 30 halfway,
    // 100 + 0 at the end.
    EXPECT_EQ(node.position().x, 160);
    passFrames(15);
    EXPECT_NEAR(node.position().x, 130, 0.01);
    passFrames(15);
    EXPECT_NEAR(node.position().x, 100, 0.01) << "the next range's first key is not this one's last";
    EXPECT_FALSE(timeline->isPlaying());

    // Frame 80 lies between again, which ends at 60, and close, which starts at 90, so the last
    // value of again holds.
    timeline->show(80);
    EXPECT_NEAR(node.position().x, 100, 0.01);
    EXPECT_TRUE(node.isVisible());

    node.setPositionX(500);
    timeline->setSpeed(2);
    timeline->play("close");
    passFrames(15);
    // At speed 2, 15 frames cover all 30 of close. Its last offset of 50 is added to the 500 set
    // by hand, and its scale multiplies the layout's: 2 * 0.25 = 0.5.
    EXPECT_NEAR(node.position().x, 550, 0.01) << "the game's own move is kept";
    EXPECT_EQ(node.scale(), Vec2(0.5f));
    EXPECT_FALSE(node.isVisible());
}

TEST_F(Timelines, AnEventOnTheLastFrameFiresOnceAndMayStartAnotherRange) {
    const auto timeline = Timeline::create(layout("events: {0: first, 7: middle, 41: last, 50: end}"));
    timeline->onLastFrame([&] { heard.push_back("last frame"); });
    timeline->onFrameEvent([&](const std::string& name) {
        heard.push_back(name);
        // Frame 41 ends the first range and starts the second, yet its event may be heard only
        // once. Playing from inside the handler replaces the first range, whose own callback must
        // then never run.
        if (name == "last") timeline->play(41, 50, [&] { heard.push_back("done"); });
    });
    timeline->show(0);
    timeline->play(0, 41, [&] { heard.push_back("replaced"); });
    // Neither show nor play fires the event of the frame it starts on; that waits for time to
    // pass.
    EXPECT_TRUE(heard.empty());
    passFrames(120);
    EXPECT_THAT(heard, ElementsAre("first", "middle", "last", "end", "done", "last frame"));
}

TEST_F(Timelines, RunApartOnChildrenThatOutliveTheirLayoutAndMayRemoveThem) {
    Node& root = layout("/$name: {for: {name: [a, b]}, /in: {play: {0-30: {rotate: [0, 30], ease: linear}}}}");
    // Detaching the children and then removing the root leaves them without the layout they came
    // from. The weak handles let the test see when a node is gone.
    const Weak<Node> a = Stage::get().overlay().addChild(root.child("a")->detach());
    const Weak<Node> b = Stage::get().overlay().addChild(root.child("b")->detach());
    root.removeFromParent();

    Timeline::create(*a.get())->play(0, 6, [&] { a->removeFromParent(); });
    Timeline::create(*b.get())->loop(12, 24);
    passFrames(3);
    EXPECT_NEAR(a->child("in")->rotation(), 3, 0.01);
    passFrames(12);
    EXPECT_FALSE(a);
    // One degree a frame makes the rotation equal to the frame: 12 + 15 = 27, which wraps by the
    // loop's 12 frames to 15.
    EXPECT_NEAR(b->child("in")->rotation(), 15, 0.01);

    // The loop on b is still running, so its next frames must cope with the node it was turning
    // having gone.
    b->removeChild("in");
    passFrames(3);
}

TEST_F(Skeletons, PlayTheirQueueWithEventsAndReturnUndrivenPartsToRest) {
    Skeleton& gift = skeleton(R"(
animations: {open: 30, idle: 12}
events: {open 0: creak, open: opened, idle 6: blink}
/lid: {sprite: red.png, play: {open: {y: [0, 80], picture: [red.png, blue.png, blue.png]}}})");
    gift.onEvent(note());
    gift.onComplete([&](const std::string& name) { heard.push_back(name + " complete"); });
    gift.setTimeScale(2);
    gift.play("open");
    gift.queue("idle", true);

    const Sprite& lid = gift.get<Sprite>("lid");
    passFrames(9);
    // At time scale 2, 9 frames reach frame 18 of 30, past the second picture key at the middle.
    EXPECT_GT(lid.position().y, 40);
    EXPECT_EQ(lid.picture(), "blue.png");
    passFrames(18);
    // After 27 frames the skeleton has played 54: 30 of open and two rounds of idle. An event on
    // an animation's last frame comes before its completion.
    EXPECT_THAT(heard,
                ElementsAre("creak", "opened", "open complete", "blink", "idle complete", "blink", "idle complete"));
    // Nothing in idle moves the lid, so it goes back to its place and picture in the layout
    // instead of staying where open left it.
    EXPECT_NEAR(lid.position().y, 0, 0.01);
    EXPECT_EQ(lid.picture(), "red.png");
}

TEST_F(Skeletons, KeepPlayingThroughAChangeOfSkinAndIgnoreUnknownNames) {
    Skeleton& hint = skeleton(R"(
animations: {idle: 60}
skins: {LANG: {price: 15}, LANG_half: {price: 12}}
/label: {key: hello, play: {idle: {x: [0, 60], ease: linear}}}
/price: {text: $price})");
    const auto other = Skeleton::create("animation/a.skel");
    hint.play("idle");
    passFrames(15);

    EXPECT_TRUE(hint.setSkin("de_half"));
    EXPECT_FALSE(hint.setSkin("klingon"));
    const LogCapture log;
    // An unknown name is logged and leaves idle running, which the x of 30 after 15 + 15 frames
    // shows.
    hint.play("dance");
    EXPECT_TRUE(log.contains("dance"));
    passFrames(15);

    EXPECT_EQ(hint.get<Label>("label").text(), "Hallo");
    EXPECT_EQ(hint.get<Label>("price").text(), "12");
    EXPECT_NEAR(hint.get<Label>("label").position().x, 30, 0.01);
    // A skin belongs to one instance; the other, made from the same file, keeps its text.
    EXPECT_EQ(other->get<Label>("label").text(), "Hello");
}

TEST_F(Skeletons, ALoopRestsAtTheEndOfARoundOnceItHasPlayedAWhile) {
    Skeleton& glow = skeleton(R"(
animations: {shine: 90}
/ray: {sprite: red.png, play: {shine: {x: [0, 30, 0]}}})");
    int rounds = 0;
    glow.onComplete([&](const std::string&) { ++rounds; });
    glow.play("shine", true);
    passFrames(kLoopRestFrames - 1);
    EXPECT_TRUE(glow.isPlaying());
    // Three more rounds leave ample time for the round in which the limit falls to finish, since a
    // loop rests only at a round's end.
    passFrames(3 * 90);
    EXPECT_FALSE(glow.isPlaying()) << "a screen left alone comes to rest";
    EXPECT_EQ(rounds, static_cast<int>(std::ceil(kLoopRestFrames / 90)));
    EXPECT_NEAR(glow.get<Sprite>("ray").position().x, 0, 0.01) << "at the round's end, which is its start";
    glow.play("shine", true);
    passFrames(45);
    EXPECT_TRUE(glow.isPlaying()) << "started again, it plays again";
}

TEST_F(Skeletons, OneFromTheWritableFolderIsCheckedWholeBeforeUse) {
    project.write("animations/a.yaml", "animations: {open: 30}\n/lid: {sprite: red.png}");
    project.build();
    const std::string bytes = project.built("animation/a.skel");
    const TempFolder writable;
    const std::string whole = writable / "gift.skel", cut = writable / "cut.skel", changed = writable / "changed.skel";
    ASSERT_TRUE(file::write(whole, bytes));
    ASSERT_TRUE(file::write(cut, bytes.substr(0, bytes.size() - 3)));
    std::string flipped = bytes;
    flipped[flipped.size() / 2] ^= 1;
    ASSERT_TRUE(file::write(changed, flipped));

    const LogCapture log;
    const Result<Ref<Skeleton>> gift = Skeleton::load(whole);
    ASSERT_TRUE(gift) << gift.error();
    EXPECT_TRUE((*gift)->hasAnimation("open"));
    for (const std::string& bad : {cut, changed, writable / "missing.skel"}) {
        const Result<Ref<Skeleton>> refused = Skeleton::load(bad);
        ASSERT_FALSE(refused) << bad;
        // The error names the file, since the caller gets only this result and nothing is logged.
        EXPECT_THAT(refused.error(), testing::HasSubstr(bad));
    }
    EXPECT_THAT(log.problems(), testing::IsEmpty()) << "trouble from outside is no bug";
}

TEST_F(Skeletons, HandlersMayRestartOrRemoveTheSkeleton) {
    const Weak<Skeleton> box = &skeleton("animations: {a: 6, b: 6, c: 6}");
    box->onComplete([&](const std::string& name) {
        heard.push_back(name);
        if (name == "a") {
            // Playing and queueing from inside the completion handler must take effect after a has
            // ended, not be undone by its ending.
            box->play("b");
            box->queue("c");
        }
        if (name == "c") box->removeFromParent();
    });
    box->play("a");
    // The three animations take 18 frames; the rest run after the skeleton has removed itself in
    // its own handler.
    passFrames(60);
    EXPECT_THAT(heard, ElementsAre("a", "b", "c"));
    EXPECT_FALSE(box);
}

}  // namespace
}  // namespace engine
