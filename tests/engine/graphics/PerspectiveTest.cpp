/*
 * Checks the camera's projection by numbers and the boxes drawn through it by pixels. The camera
 * looks along the z axis at the middle of the screen, so what lies in the target's plane keeps its
 * design coordinates and expected places can be worked out by hand. The box tests give each face a
 * colour, turn or reorder the boxes, and read from a shot which faces are seen.
 */
#include <glm/gtc/constants.hpp>

#include "engine/graphics/Perspective.h"
#include "engine/graphics/PixelTest.h"
#include "engine/graphics/Texture.h"

namespace engine {
namespace {

using PerspectiveTest = PixelTest;

/// A straight look at the middle of the screen, from 400 units away.
constexpr Camera kFront{.eye = {100, 100, 400}, .target = {100, 100, 0}};

glm::quat turned(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

/// A box whose faces each have a colour of their own.
Box colouredBox(Vec3 center, Vec3 size) {
    // Tints go by face index: red is the front, toward positive z, then come green at the back and
    // blue on the left; yellow is the top.
    Box box{.center = center, .size = size};
    const Color colours[] = {kRed, kGreen, kBlue, kWhite, Color::hex(0xffff00), Color::hex(0x00ffff)};
    for (int face = 0; face < 6; ++face) box.tints[face] = colours[face];
    return box;
}

TEST(Camera, ShowsTheTargetsPlaneAtItsSizeAndWhatIsNearerLarger) {
    // An offset from the middle is scaled by 400 / (400 - z): 40 units become 40 * 400 / 200 = 80
    // at z 200, and 40 * 400 / 800 = 20 at z -400.
    const struct {
        Vec3 point;
        Vec2 shown;
    } cases[] = {
        {{100, 100, 0}, {100, 100}},
        {{140, 60, 0}, {140, 60}},
        {{140, 100, 200}, {180, 100}},
        {{140, 100, -400}, {120, 100}},
    };
    for (const auto& [point, shown] : cases) {
        EXPECT_NEAR(kFront.project(point).x, shown.x, 1e-3) << point.x << " " << point.z;
        EXPECT_NEAR(kFront.project(point).y, shown.y, 1e-3) << point.x << " " << point.z;
    }
    EXPECT_FLOAT_EQ(kFront.depth({0, 0, 0}), 400);
    // This point lies 100 units behind the eye, where a depth must not come out positive.
    EXPECT_LE(kFront.depth({0, 0, 500}), 0);
}

TEST_F(PerspectiveTest, ShowsOnlyTheFacesThatTurnTowardTheEye) {
    Perspective* view = add(Perspective::create());
    view->setCamera(kFront);
    view->setBoxes({colouredBox({100, 100, 0}, {40, 40, 40})});
    shoot();
    EXPECT_EQ(pixel(100, 100), kRed);
    EXPECT_EQ(countOf(kGreen), 0) << "the back is hidden";
    // Seen straight on, the sides stand edge-on and the front is 40 * 400 / 380 across.
    EXPECT_NEAR(countOf(kRed), 42 * 42, 2 * 42);

    Box turned90 = colouredBox({100, 100, 0}, {40, 40, 40});
    turned90.turn = turned(90, {0, 1, 0});
    view->setBoxes({turned90});
    shoot();
    EXPECT_EQ(pixel(100, 100), kBlue) << "the left side has come round to the front";

    Box tilted = colouredBox({100, 100, 0}, {40, 40, 40});
    tilted.turn = turned(30, {1, 0, 0});
    view->setBoxes({tilted});
    shoot();
    EXPECT_GT(countOf(Color::hex(0xffff00)), 100) << "the top tips toward the eye";
    EXPECT_EQ(countOf(Color::hex(0x00ffff)), 0);
}

TEST_F(PerspectiveTest, PaintsTheFarthestFirstWhateverTheOrderOfTheBoxes) {
    Perspective* view = add(Perspective::create());
    view->setCamera(kFront);
    // The near front is about 28 pixels wide on screen and the far one about 98, so (100, 100)
    // lies in both and (100, 130) only in the far one.
    Box near = colouredBox({100, 100, 100}, {20, 20, 20});
    Box far = colouredBox({100, 100, -100}, {120, 120, 20});
    // Both fronts would be red otherwise, and the shot could not tell them apart.
    far.tint(Face::Front) = kBlue;
    for (const bool nearFirst : {true, false}) {
        view->setBoxes(nearFirst ? std::vector{near, far} : std::vector{far, near});
        shoot();
        EXPECT_EQ(pixel(100, 100), kRed) << nearFirst;
        EXPECT_EQ(pixel(100, 130), kBlue) << nearFirst;
    }
}

TEST_F(PerspectiveTest, AFaceSeenAtAnAngleKeepsItsPictureWhereItsCornersAre) {
    // Left half red, right half green: the seam lies on the face's true middle, which perspective moves toward the
    // far side, rather than half-way across the projected shape.
    Image halves(20, 20, kRed);
    halves.paste(Image(10, 20, kGreen), 10, 0);
    // The turn brings the right edge to z 69 and takes the left one to z -69. They project to
    // about 174 and 73, half-way between which is 123, while the true middle stays at 100. A seam
    // laid by screen distance would leave pixel 103 red.
    Box box{.center = {100, 100, 0}, .size = {160, 80, 0}, .turn = turned(-60, {0, 1, 0})};
    box.picture(Face::Front) = SpriteFrame::whole(Texture::fromImage(std::move(halves)));
    Perspective* view = add(Perspective::create());
    view->setCamera({.eye = {100, 100, 150}, .target = {100, 100, 0}});
    view->setBoxes({box});
    shoot();
    const Vec2 left = view->camera().project(box.center + box.turn * Vec3(-80, 0, 0));
    const Vec2 right = view->camera().project(box.center + box.turn * Vec3(80, 0, 0));
    const Vec2 middle = view->camera().project(box.center);
    ASSERT_GT(std::abs(middle.x - (left.x + right.x) / 2), 6) << "the angle is too gentle to show it";
    const int seam = static_cast<int>(std::round(middle.x));
    EXPECT_EQ(pixel(seam - 3, 100), kRed);
    EXPECT_EQ(pixel(seam + 3, 100), kGreen);
}

}  // namespace
}  // namespace engine
