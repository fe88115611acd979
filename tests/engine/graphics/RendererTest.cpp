/*
 * Checks how a tree of nodes is recorded into a DrawList, how the device paints that list, and how
 * little of it is painted again after a change. Some tests look at the recorded batches, others at
 * the pixels, and many at both. The repaint tests share one course: draw a full frame, change
 * something, draw again, read the offscreen target, release it and shoot, then compare the two
 * pictures exactly. The release has to come between the reading and the shot, because the shot
 * must be a whole repaint that owes nothing to the partial one.
 */
#include <numbers>

#include "base/Random.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Capture.h"
#include "engine/graphics/Clipping.h"
#include "engine/graphics/ColorRect.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/PixelTest.h"
#include "engine/graphics/Sprite.h"

namespace engine {
namespace {

class RendererTest : public PixelTest {
protected:
    // Makes a new texture at each call, even for the same colour. Sprites that are meant to share
    // a texture must be given the same frame.
    static SpriteFrame plain(Color color) { return SpriteFrame::whole(Texture::fromImage(Image(10, 10, color))); }
    static Ref<ColorRect> cover(Color color) { return ColorRect::create(color, {kSide, kSide}); }
};

TEST_F(RendererTest, GlobalZOverridesTheTreeButStaysBelowTheOverlay) {
    Node* raised = add(Node::create());
    raised->setGlobalZ(1);
    raised->addChild(ColorRect::create(kRed, {20, 20}));
    // The white cover is a child with a local z of -1, so it lies beneath its own green parent and
    // must not be seen at (25, 25). Both come after the red square in the tree, which stays in
    // sight only through its global z.
    add(cover(kGreen))->addChild(cover(kWhite), -1);
    Stage::get().overlay().addChild(ColorRect::create(kBlue, {10, 10}));
    shoot();
    EXPECT_EQ(pixel(5, 5), kBlue);
    EXPECT_EQ(pixel(15, 15), kRed);
    EXPECT_EQ(pixel(25, 25), kGreen);
}

TEST_F(RendererTest, BatchingNeverChangesWhatIsOnTop) {
    // Five textures do not fit in one batch, so batches have to be split and joined across
    // overlapping squares, which is where an order could go wrong.
    const Color colors[] = {kRed, kGreen, kBlue, kWhite, Color::hex(0xffff00)};
    std::vector<SpriteFrame> frames;
    for (const Color color : colors) frames.push_back(plain(color));
    // A fixed seed gives the same 400 squares in each run, so a failure can be repeated.
    Random random(7);
    Image expected(kSide, kSide, kBlack);
    for (int i = 0; i < 400; ++i) {
        const int kind = random.below(std::size(colors));
        const int x = random.between(-10, kSide), y = random.between(-10, kSide), side = random.between(1, 30);
        // The two branches have unrelated pointer types, so one is cast to Node* and the other
        // follows it.
        Node* node =
            random.chance(0.2f) ? static_cast<Node*>(add(cover(colors[kind]))) : add(Sprite::create(frames[kind]));
        // Sprites and rectangles are anchored by different points when made. With the same corner
        // for both, the place of the expected square follows from x and y alone.
        node->setAnchor({0, 0});
        node->setPosition(x, y);
        node->setSize(Size(side, side));
        // Later squares are pasted over earlier ones, as the tree draws them. The image counts
        // rows from its top, so a square of side 20 at y 30 starts at row 200 - 30 - 20 = 150.
        expected.paste(Image(side, side, colors[kind]), x, kSide - y - side);
    }
    shoot();
    EXPECT_TRUE(m_shot.pixels() == expected.pixels());
}

TEST_F(RendererTest, CardsOfSeveralTexturesAndTextShareTheirDrawCalls) {
    const SpriteFrame layers[] = {plain(kRed), plain(kGreen), plain(kBlue)};
    for (int i = 0; i < 25; ++i) {
        // A grid of five by five: card 7 is in column 2 and row 1, at (100, 60). The sprites are
        // 30 wide and the cells 40 apart, so cards do not overlap each other, and layers of
        // different cards may be drawn together.
        const Vec2 place = Vec2(i % 5, i / 5) * 40.f + 20.f;
        for (const SpriteFrame& layer : layers) add(Sprite::create(layer), place)->setScale(3);
        add(Label::create("7", 20), place);
    }
    // There are 100 nodes here. Drawn card by card, the change of textures would cost many calls;
    // gathered by layer, the three pictures and the text need no more than four.
    EXPECT_LE(drawCalls(), 4);
}

TEST_F(RendererTest, WhatCannotBeSeenIsNotDrawn) {
    // The sprite is 10 wide and placed by its centre, so it ends at x -1, just off the screen.
    add(Sprite::create(plain(kRed)), {-6, 100});
    add(Sprite::create(plain(kRed)), {100, 100})->setOpacity(0);
    add(Sprite::create(plain(kRed)), {100, 100})->setScale(0);
    // The label is within the screen but wholly outside the clip of 50 by 50 around it.
    add(ClipRect::create({50, 50}))->addChild(Label::create("far", 20))->setPosition(150, 150);
    // Neither a position that is not a number nor one far beyond the screen may put anything in
    // the list.
    add(Label::create("lost", 20), {std::nanf(""), 1e30f});
    EXPECT_EQ(drawCalls(), 0);
}

TEST_F(RendererTest, NestedClipsIntersectAndEndWithTheirNode) {
    ClipRect* outer = add(ClipRect::create({100, 100}), {20, 20});
    ClipRect* inner = outer->addChild(ClipRect::create({100, 100}));
    // The position is relative to the outer clip, so the inner one spans 90 to 190 across and 70
    // to 170 up. The outer ends at 120 both ways, which leaves 30 by 50, with (90, 70) as its
    // lowest left pixel.
    inner->setPosition(70, 50);
    // A global z changes when the cover is drawn, not what clips it: both clips must still hold.
    inner->addChild(cover(kRed))->setGlobalZ(5);
    add(ColorRect::create(kGreen, {10, 10}), {180, 180});
    shoot();
    EXPECT_EQ(countOf(kRed), 30 * 50);
    EXPECT_EQ(pixel(90, 70), kRed);
    EXPECT_EQ(countOf(kGreen), 100);
}

TEST_F(RendererTest, StencilsCutByAlphaInvertAndNest) {
    // The rim has an alpha of 100 and the middle 255. Only the middle passes the cut, so the
    // stencil lets through 60 by 60 and not 100 by 100.
    Image shape(100, 100, kWhite.withAlpha(100));
    shape.paste(Image(60, 60, kWhite), 20, 20);
    const Ref<Sprite> stencil = Sprite::create(SpriteFrame::whole(Texture::fromImage(shape)));
    stencil->setPosition(100, 100);
    ClipStencil* clip = add(ClipStencil::create(stencil));
    clip->addChild(cover(kRed));
    shoot();
    EXPECT_EQ(countOf(kRed), 60 * 60);

    clip->setInverted(true);
    // The inner stencil takes the left half of the screen. The hole spans 70 to 130 and so is cut
    // evenly at x 100, which leaves green and red the same (40000 - 3600) / 2 = 18200 pixels.
    clip->addChild(ClipStencil::create(ColorRect::create(kWhite, {100, kSide})))->addChild(cover(kGreen));
    // Lies inside the hole and after the clip in the tree. It shows that clipping ends with its
    // node, and it takes 100 pixels from the black that is left.
    add(ColorRect::create(kBlue, {10, 10}), {95, 95});
    shoot();
    EXPECT_EQ(countOf(kGreen), (kSide * kSide - 60 * 60) / 2);
    EXPECT_EQ(countOf(kRed), (kSide * kSide - 60 * 60) / 2);
    EXPECT_EQ(countOf(kBlue), 100);
    EXPECT_EQ(countOf(kBlack), 60 * 60 - 100);
}

TEST_F(RendererTest, ABatchOfOneTextureKnowsWhetherPlainFillsShareIt) {
    // Side by side, so that they share one draw call; the fill then must not read the texture, nor the sprites miss it.
    const struct { bool withFill; } cases[] = {{false}, {true}};
    for (const auto& [withFill] : cases) {
        SCOPED_TRACE(withFill);
        m_scene->removeAllChildren();
        const SpriteFrame quartered = SpriteFrame::whole(Texture::fromImage(quarters(20)));
        // Anchored by the corner, the first picture spans 20 to 40 both ways, so (25, 35) is in
        // its red quarter at the top left and (35, 25) in the white one at the bottom right.
        for (int i = 0; i < 3; ++i) add(Sprite::create(quartered), {20.f + 40 * i, 20})->setAnchor({0, 0});
        if (withFill) add(ColorRect::create(kBlue.withAlpha(128), {10, 10}), {150, 20});
        const DrawList& list = Renderer().record(Stage::get(), kSide, kSide);
        // One batch is the condition for the rest: in batches of their own, sprites and fill could
        // not disturb each other.
        ASSERT_EQ(list.batches.size(), 1u);
        EXPECT_EQ(list.batches[0].textureCount, 1);
        EXPECT_EQ(list.batches[0].fills, withFill);
        shoot();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(pixel(25 + 40 * i, 35), kRed);
            EXPECT_EQ(pixel(35 + 40 * i, 25), kWhite);
        }
        if (withFill) {
            // Blue at half alpha over black. A fill that read the texture would be multiplied by
            // the picture's colours instead.
            EXPECT_THAT(pixel(155, 25), LooksLike(Color::rgb(0, 0, 128)));
        }
        EXPECT_EQ(pixel(5, 5), kBlack);
    }
}

TEST_F(RendererTest, OpaqueFillsOfTheWholeScreenBeneathAllElseAreItsBackground) {
    add(cover(kRed));
    add(cover(kGreen));
    add(cover(kBlue.withAlpha(128)));
    add(ColorRect::create(kWhite, {10, 10}));
    const DrawList& list = Renderer().record(Stage::get(), kSide, kSide);
    // Of the two opaque covers the upper one counts, so red leaves no trace. The blue is
    // translucent and cannot be a background; it shares the one remaining call with the small
    // white square.
    EXPECT_EQ(list.background, (Premultiplied{0, 255, 0, 255}));
    EXPECT_EQ(list.drawCalls(), 1);
    shoot();
    // Blue at 128 of 255 leaves 127 of the green beneath it.
    EXPECT_THAT(pixel(100, 100), LooksLike(Color::rgb(0, 127, 128)));
    EXPECT_EQ(pixel(5, 5), kWhite);

    // One that leaves a column bare is drawn as it is.
    m_scene->removeAllChildren();
    // One unit to the right leaves column 0 uncovered. Taken as the background, the cover would
    // wrongly paint that column too.
    add(cover(kRed), {1, 0});
    shoot();
    EXPECT_EQ(pixel(0, 100), kBlack);
    EXPECT_EQ(pixel(1, 100), kRed);
}

TEST_F(RendererTest, WhatAnOpaqueCoverOfTheWholeScreenHidesIsNotDrawn) {
    const auto hidden = Texture::fromImage(quarters(40));
    // Looks in both texture places of each batch, since the hidden picture might share a batch
    // with something that is seen.
    const auto readsHidden = [&](const DrawList& list) {
        return std::ranges::any_of(list.batches, [&](const Batch& batch) {
            return batch.textures[0].get() == hidden.get() || batch.textures[1].get() == hidden.get();
        });
    };
    add(Sprite::create(SpriteFrame::whole(hidden)), {100, 100})->setScale(4);
    // A stencil whose shape comes before the cover, and what it clips, by its global z, after it.
    ClipStencil* clip = add(ClipStencil::create(ColorRect::create(kWhite, {20, 20})), {10, 10});
    // The shape is recorded before the green cover and this child after it. Dropping what the
    // cover hides must therefore spare the stencil, or the blue would be lost or spread beyond its
    // 20 by 20.
    clip->addChild(cover(kBlue))->setGlobalZ(1);
    add(cover(kGreen));
    add(ColorRect::create(kWhite, {10, 10}), {150, 150});
    const DrawList& list = Renderer().record(Stage::get(), kSide, kSide);
    EXPECT_EQ(list.background, (Premultiplied{0, 255, 0, 255}));
    EXPECT_FALSE(readsHidden(list));
    shoot();
    EXPECT_EQ(pixel(100, 100), kGreen);
    EXPECT_EQ(countOf(kBlue), 20 * 20);
    EXPECT_EQ(pixel(15, 15), kBlue);
    EXPECT_EQ(pixel(155, 155), kWhite);

    // A node that keeps the backdrop beneath it keeps what lies over the cover; one under the cover keeps nothing.
    for (const bool keeperOver : {true, false}) {
        SCOPED_TRACE(keeperOver);
        m_scene->removeAllChildren();
        add(Sprite::create(SpriteFrame::whole(hidden)), {100, 100})->setScale(4);
        const Ref<Node> keeper = Node::create();
        keeper->setKeepsBackdrop(true);
        keeper->addChild(Sprite::create(plain(kRed)))->setPosition(100, 50);
        // The keeper goes into the tree before or after the cover, and nothing else differs
        // between the two passes. Over the cover it leaves one batch to keep, the white square's;
        // under it, the keeper is itself hidden and there is nothing to keep.
        if (!keeperOver) add(keeper);
        add(cover(kGreen));
        add(ColorRect::create(kWhite, {10, 10}), {150, 150});
        if (keeperOver) add(keeper);
        const DrawList& kept = Renderer().record(Stage::get(), kSide, kSide);
        EXPECT_FALSE(readsHidden(kept));
        EXPECT_EQ(kept.backdropBatches, keeperOver ? 1 : 0);
        shoot();
        EXPECT_EQ(pixel(155, 155), kWhite);
        EXPECT_EQ(pixel(100, 50), keeperOver ? kRed : kGreen);
    }
}

/// A red square that counts how often it is drawn.
class CountedSquare : public ColorRect {
public:
    static Ref<CountedSquare> create() {
        Ref<CountedSquare> square = make<CountedSquare>();
        square->setColor(kRed);
        square->setSize({20, 20});
        return square;
    }
    void draw(Renderer& renderer, const Affine& world) override {
        // Counts calls, not pixels, so it tells whether the renderer came to the node at all, even
        // if its square was painted over afterwards.
        ++draws;
        ColorRect::draw(renderer, world);
    }
    int draws = 0;
};

TEST_F(RendererTest, WhatAGroundOverTheWholeScreenHidesIsNotVisitedUnlessItShows) {
    // A screen under another, as the host of a game lies on its own ground over the one that opened it.
    const struct {
        const char* name;
        std::function<void(Node& host, Node& ground)> change;
        bool hides;
    } cases[] = {
        {"opaque over all of it", [](Node&, Node&) {}, true},
        {"faded by its host", [](Node& host, Node&) { host.setOpacity(200); }, false},
        {"a column short", [](Node&, Node& ground) { ground.setPosition(1, 0); }, false},
        {"turned", [](Node&, Node& ground) { ground.setRotation(1); }, false},
        {"see-through", [](Node&, Node& ground) { ground.setOpacity(254); }, false},
    };
    for (const auto& [name, change, hides] : cases) {
        SCOPED_TRACE(name);
        m_scene->removeAllChildren();
        Node* below = add(Node::create());
        CountedSquare* square = below->addChild(CountedSquare::create());
        // Raised by its global z, it shows over the ground wherever it lies.
        CountedSquare* raised = below->addChild(Node::create())->addChild(CountedSquare::create());
        raised->setPosition(40, 40);
        raised->setGlobalZ(1);
        Node* host = add(Node::create());
        host->setSize({kSide, kSide});
        // Lies beneath the host's other children but over everything in the branch added before
        // it.
        ColorRect* ground = host->addChild(cover(kGreen), -1);
        host->addChild(ColorRect::create(kWhite, {10, 10}))->setPosition(150, 150);
        change(*host, *ground);
        shoot();
        // Read before the capture below, which draws the scene's nodes as well and would raise the
        // count.
        EXPECT_EQ(square->draws > 0, !hides);
        EXPECT_GT(raised->draws, 0);
        EXPECT_EQ(pixel(45, 45), kRed);
        // The same as a picture of the scene, which is recorded whole.
        const Result<Image> whole = capture(*m_scene, {0, 0, kSide, kSide}, 1, kBlack);
        ASSERT_TRUE(whole) << whole.error();
        EXPECT_TRUE(whole->pixels() == m_shot.pixels());
    }
}

TEST_F(RendererTest, CapturesANodeOutsideAnySceneWithItsTransparency) {
    const Ref<Node> node = Node::create();
    node->setPosition(500, 500);
    node->addChild(ColorRect::create(kRed.withAlpha(128), {20, 20}));
    // The area is in the node's own coordinates, so its position of (500, 500) does not matter. It
    // spans 10 to 30 across and 10 to 40 up, and at two pixels a unit the picture is 40 by 60.
    const Result<Image> image = capture(*node, {10, 10, 20, 30}, 2);
    ASSERT_TRUE(image) << image.error();
    ASSERT_EQ(image->height(), 60);
    // The square reaches 20 units, which is 10 into the area or 20 pixels, so it fills columns 0
    // to 19 and rows 40 to 59. This is its top right corner, and the two checks below look one
    // pixel beyond it on each side.
    EXPECT_THAT(image->at(19, 40), LooksLike(kRed.withAlpha(128)));
    EXPECT_EQ(image->at(20, 40).a, 0);
    EXPECT_EQ(image->at(19, 39).a, 0);
    // An area without any size is refused and does not give an empty picture.
    EXPECT_FALSE(capture(*node, {}));
}

TEST_F(RendererTest, SeveralAreasTakenInOnePictureHaveThePixelsOfEachTakenAlone) {
    const Ref<Node> node = Node::create();
    node->setPosition(0.5f, 0.25f);
    node->addChild(Sprite::create(SpriteFrame::whole(Texture::fromImage(quarters(40)))))->setPosition(31.375f, 22.625f);
    node->addChild(ColorRect::create(kRed.withAlpha(128), {50, 9}))->setPosition(2.125f, 40.125f);
    constexpr float kPixelsPerUnit = 2;
    // Whole pixels, each a whole number of pixels from the first: one overlaps it, one lies below and beyond it.
    const Rect areas[] = {{3.25f, 1.75f, 15.5f, 22}, {15.25f, 3.25f, 20, 17.5f}, {40.25f, -8.25f, 9, 9}};
    const Result<std::vector<SpriteFrame>> frames = captureFrames(*node, areas, kPixelsPerUnit);
    ASSERT_TRUE(frames) << frames.error();
    ASSERT_EQ(frames->size(), std::size(areas));
    for (std::size_t i = 0; i < std::size(areas); ++i) {
        SCOPED_TRACE(i);
        const Result<SpriteFrame> alone = captureFrame(*node, areas[i], kPixelsPerUnit);
        ASSERT_TRUE(alone) << alone.error();
        EXPECT_EQ((*frames)[i].size, alone->size);
        EXPECT_TRUE((*frames)[i].texture->holdsSamePixelsAs(*alone->texture));
    }
    // No areas at all is a success with no frames.
    EXPECT_TRUE(captureFrames(*node, {}, kPixelsPerUnit)->empty());
}

TEST_F(RendererTest, AFadeDipsThroughItsColour) {
    add(cover(kRed));
    Stage::get().setScene(cover(kGreen), 1);
    // A little over a quarter into a fade of one second, red is about half-way to black, and
    // nothing of the green scene may show yet.
    m_host.wait(0.275f);
    shoot();
    EXPECT_THAT(pixel(0, 0), LooksLike(Color::rgb(128, 0, 0)));
}

TEST_F(RendererTest, RedrawingOnlyWhatChangedGivesTheWholePicture) {
    const auto texture = Texture::fromImage(quarters(40));
    add(Sprite::create(SpriteFrame::whole(texture)), {100, 100})->setScale(5);
    Sprite* moving = add(Sprite::create(plain(kRed)), {30, 30});
    Sprite* turning = add(Sprite::create(plain(kGreen)), {150, 40});
    turning->setScale(3);
    Label* label = add(Label::create("12", 20), {60, 160});
    const Ref<ColorRect> shape = ColorRect::create(kWhite, {60, 60});
    ClipStencil* clip = add(ClipStencil::create(shape), {120, 120});
    Node* clipped = clip->addChild(cover(kBlue));
    // The changes build on each other and are not undone. The removal of the moving sprite comes
    // last because the rows before it still use its pointer.
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"a move", [&] { moving->setPosition(45, 70); }},
        {"a turn", [&] { turning->setRotation(30); }},
        {"a colour", [&] { moving->setColor(kBlue); }},
        {"a text", [&] { label->setText("3456"); }},
        {"a longer text of letters drawn before", [&] { label->setText("34563"); }},
        // As new letters are, while a frame is drawn.
        {"a paste",
         [&] {
             // The nodes stay as they are; only the picture they read changes. The redraw is asked
             // for by hand, and the repaint has to find the place from the texture.
             texture->paste(Image(8, 8, kWhite), 4, 4);
             Stage::get().requestRedraw();
         }},
        {"a stencil", [&] { clip->setPosition(130, 100); }},
        {"a stencil's shape", [&] { shape->setPosition(-20, 10); }},
        {"a clipped node", [&] { clipped->setOpacity(100); }},
        {"a new node",
         [&] {
             add(Sprite::create(plain(kWhite)), {100, 100});
         }},
        {"a node gone", [&] { moving->removeFromParent(); }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        // Draws a frame with the scene as it stands, so that the next one has a picture to change
        // and repaints only the difference.
        Stage::get().requestRedraw();
        ASSERT_TRUE(m_host.drawFrame());
        make();
        ASSERT_TRUE(m_host.drawFrame());
        // Taken before the target is released, as its picture goes with it.
        const Image redrawn = (*device())->readOffscreen();
        // A new target starts blank, so the next shot is drawn whole.
        (*device())->releaseOffscreen();
        shoot();
        EXPECT_TRUE(redrawn.pixels() == m_shot.pixels());
    }
}

long areaOf(const std::vector<PixelBox>& boxes) {
    long area = 0;
    // Boxes that overlap count twice, so the sum is never below the area they cover. The cast
    // comes before the product, which is thus worked out in long.
    for (const PixelBox& box : boxes) area += static_cast<long>(box.width()) * box.height();
    return area;
}

TEST_F(RendererTest, AChangedStencilRepaintsWhereItWasAndIsAndGivesTheWholePicture) {
    add(Sprite::create(SpriteFrame::whole(Texture::fromImage(quarters(40)))), {100, 100})->setScale(5);
    // A slice turning over a plate, as a pie is cut: a narrow shape clips a cover of the whole screen.
    const Ref<ColorRect> blade = ColorRect::create(kWhite, {60, 12});
    ClipStencil* slice = add(ClipStencil::create(blade), {70, 60});
    Node* plate = slice->addChild(cover(kBlue));
    const Ref<ColorRect> ring = ColorRect::create(kWhite, {40, 40});
    ClipStencil* inner = plate->addChild(ClipStencil::create(ring));
    inner->setPosition(-10, -10);
    inner->addChild(cover(kRed));
    const Ref<ColorRect> corner = ColorRect::create(kWhite, {30, 30});
    ClipStencil* apart = add(ClipStencil::create(corner), {160, 160});
    // Undoes the place of its stencil: 160 - 160 = 0, so the green cover lies over the whole
    // screen and only the shape limits it.
    apart->addChild(cover(kGreen))->setPosition(-160, -160);
    const struct {
        const char* change;
        std::function<void()> make;
        // Whether the change must repaint everything. Only the step to an inverted stencil does:
        // the green goes from inside the shape to everywhere outside it. Once inverted, a further
        // turn changes pixels only around the shape.
        bool wholeWindow;
    } changes[] = {
        {"a turning shape", [&] { blade->setRotation(blade->rotation() + 25); }, false},
        {"a shape that moves", [&] { blade->setPosition(20, 30); }, false},
        {"a shape within one that turns", [&] { ring->setRotation(ring->rotation() + 40); }, false},
        {"an inverted shape turning", [&] { apart->setInverted(true), corner->setRotation(30); }, true},
        {"the inverted shape turning again", [&] { corner->setRotation(60); }, false},
        // It lets through only within its shape, so it counts only there.
        {"a stencil that comes",
         [&] {
             add(ClipStencil::create(ColorRect::create(kWhite, {9, 9})))->addChild(cover(kRed));
         },
         false},
    };
    for (const auto& [change, make, wholeWindow] : changes) {
        SCOPED_TRACE(change);
        Stage::get().requestRedraw();
        ASSERT_TRUE(m_host.drawFrame());
        // Recording paints nothing, so the target still holds the frame from before the change
        // when drawFrame comes below, and that frame can be a partial repaint.
        const DrawList before = Renderer().record(Stage::get(), kSide, kSide);
        make();
        const DrawList after = Renderer().record(Stage::get(), kSide, kSide);
        const PixelBox around = changedArea(before, after);
        if (wholeWindow) {
            EXPECT_EQ(around, (PixelBox{0, 0, kSide, kSide}));
        } else {
            // The boxes together must stay below half of the window, although the covers inside
            // the stencils are as large as the screen. What counts is the shape, not what it
            // clips.
            EXPECT_LT(areaOf(changedAreas(before, after)) * 2, kSide * kSide);
        }
        ASSERT_TRUE(m_host.drawFrame());
        const Image redrawn = (*device())->readOffscreen();
        (*device())->releaseOffscreen();
        shoot();
        EXPECT_TRUE(redrawn.pixels() == m_shot.pixels());
    }
}

TEST_F(RendererTest, APictureTakenInBandsIsTheWholePictureAndItsFileTheWholeOnesFile) {
    // Filtered reads, text, a turned stencil and translucent layers, partly over nothing, so that colours come back
    // through their alpha too.
    add(ColorRect::create(Color::hex(0x204060), {150, 160}));
    Sprite* turned = add(Sprite::create(SpriteFrame::whole(Texture::fromImage(quarters(40)))), {101.3f, 98.7f});
    turned->setScale(3.3f);
    turned->setRotation(17);
    add(Label::create("banded 1234", 23), {90.4f, 141.1f})->setRotation(-8);
    const Ref<ColorRect> blade = ColorRect::create(kWhite, {140, 18});
    blade->setRotation(33);
    add(ClipStencil::create(blade), {30.2f, 40.6f})->addChild(cover(kRed))->setOpacity(150);
    const Rect area{3.5f, 1.25f, 190, 197};
    // Neither the scale nor the area falls on whole units, so edges, letters and texture reads lie
    // between pixels. A band that shifted its coordinates by even a fraction would give other
    // colours.
    constexpr float kPixelsPerUnit = 1.7f;
    const Result<Image> whole = capture(*m_scene, area, kPixelsPerUnit);
    ASSERT_TRUE(whole) << whole.error();
    // Uses the width and height of the finished picture and does not work them out again, so both
    // ways round to the same size.
    const DrawList list = Renderer().record(*m_scene, area, whole->width(), whole->height(), {0, 0, 0, 0});
    // One row at a time, a height that leaves a shorter last band, exactly the whole picture, and
    // more than the whole. At about 335 rows, 37 makes nine full bands and one of a row or two.
    for (const int rows : {1, 37, whole->height(), whole->height() + 9}) {
        SCOPED_TRACE(rows);
        // Starts white, so that a band that never came would show as a difference.
        Image joined(whole->width(), whole->height(), kWhite);
        int next = 0;
        ASSERT_TRUE((*device())->takePictureInBands(list, rows, [&](int first, Image& band) {
            // Bands must come from the top down, without gap or overlap: each starts where the
            // last one ended.
            EXPECT_EQ(first, next);
            EXPECT_EQ(band.height(), std::min(rows, whole->height() - first));
            joined.paste(band, 0, first);
            next = first + band.height();
        }));
        EXPECT_EQ(next, whole->height());
        EXPECT_TRUE(joined.pixels() == whole->pixels());
    }

    ASSERT_TRUE(whole->savePng(m_assets / "whole.png"));
    ASSERT_TRUE(capturePng(*m_scene, area, kPixelsPerUnit, {0, 0, 0, 0}, m_assets / "banded.png"));
    const Result<std::string> expected = file::read(m_assets / "whole.png");
    const Result<std::string> banded = file::read(m_assets / "banded.png");
    ASSERT_TRUE(expected && banded);
    // Equal byte for byte, not only in pixels, so what the file writer does must not depend on how
    // the rows were handed to it.
    EXPECT_TRUE(*banded == *expected);
}

TEST_F(RendererTest, APastedPictureRepaintsWhereItIsDrawnAndGivesTheWholePicture) {
    add(Sprite::create(SpriteFrame::whole(Texture::fromImage(quarters(40)))), {100, 100})->setScale(5);
    // As a glyph page that a new letter is added to, read by a word in a corner.
    const auto page = Texture::fromImage(quarters(16));
    add(Sprite::create(SpriteFrame::whole(page)), {30, 170})->setScale(2);
    Stage::get().requestRedraw();
    ASSERT_TRUE(m_host.drawFrame());
    const DrawList before = Renderer().record(Stage::get(), kSide, kSide);
    page->paste(Image(4, 4, kWhite), 2, 2);
    Stage::get().requestRedraw();
    const PixelBox changed = changedArea(before, Renderer().record(Stage::get(), kSide, kSide));
    // The picture of 16 is drawn at twice its size, 14 to 46 across, so 36 allows it two pixels on
    // either side. The bounds keep the repaint to that sprite, away from the large one; the
    // comparison of the pictures below shows that the change was found.
    EXPECT_LE(changed.width(), 36);
    EXPECT_LE(changed.height(), 36);

    ASSERT_TRUE(m_host.drawFrame());
    const Image redrawn = (*device())->readOffscreen();
    (*device())->releaseOffscreen();
    shoot();
    EXPECT_TRUE(redrawn.pixels() == m_shot.pixels());
}

TEST_F(RendererTest, OnlyTheTrianglesThatMovedAreDrawnAgain) {
    add(cover(kGreen));
    Sprite* moving = add(Sprite::create(plain(kRed)), {30, 30});
    const DrawList before = Renderer().record(Stage::get(), kSide, kSide);
    // A list compared with itself has no change.
    EXPECT_TRUE(changedArea(before, before).empty());

    moving->setPosition(60, 35);
    // The square went from 25 to 35 across to 55 to 65, and from 25 to 35 up to 30 to 40. The area
    // must take in both places: the old one to be cleared and the new one to be painted, 40 by 15
    // at the least.
    const PixelBox changed = changedArea(before, Renderer().record(Stage::get(), kSide, kSide));
    EXPECT_LE(changed.left, 25);
    EXPECT_GE(changed.right, 65);
    EXPECT_LE(changed.bottom, 25);
    EXPECT_GE(changed.top, 40);
    EXPECT_LT(changed.width() * changed.height(), 60 * 30);

    // The frame before has another size, so nothing of it can be kept and the whole of the new
    // window changes.
    Stage::get().setFrameSize({kSide, kSide / 2});
    EXPECT_EQ(changedArea(before, Renderer().record(Stage::get(), kSide, kSide / 2)),
              (PixelBox{0, 0, kSide, kSide / 2}));
}

TEST_F(RendererTest, ChangesFarApartArePaintedInRectanglesOfTheirOwnThatMatchAWholeRepaint) {
    add(cover(kGreen));
    std::vector<Sprite*> corners;
    const SpriteFrame red = plain(kRed);
    for (const Vec2& place : {Vec2(20, 20), Vec2(180, 20), Vec2(20, 180), Vec2(180, 180), Vec2(100, 100)}) {
        corners.push_back(add(Sprite::create(red), place));
        corners.back()->setScale(3);
    }
    const DrawList before = Renderer().record(Stage::get(), kSide, kSide);
    // Turned by 45 degrees, a square of 30 is about 42 across, so each change stays near its own
    // corner or the middle.
    for (Sprite* sprite : corners) sprite->setRotation(45);
    const DrawList after = Renderer().record(Stage::get(), kSide, kSide);

    const std::vector<PixelBox> boxes = changedAreas(before, after);
    EXPECT_EQ(boxes.size(), corners.size());
    const PixelBox around = changedArea(before, after);
    // Five boxes of about 42 by 42 make 8820 pixels, while one box around them all takes nearly
    // the whole 40000.
    EXPECT_LT(areaOf(boxes) * 3, static_cast<long>(around.width()) * around.height());

    // Painted in those rectangles over the picture before, the frame is that of a whole repaint, pixel for pixel.
    for (Sprite* sprite : corners) sprite->setRotation(0);
    Stage::get().requestRedraw();
    ASSERT_TRUE(m_host.drawFrame());
    for (Sprite* sprite : corners) sprite->setRotation(45);
    ASSERT_TRUE(m_host.drawFrame());
    const Image painted = (*device())->readOffscreen();
    (*device())->releaseOffscreen();
    shoot();
    EXPECT_TRUE(painted.pixels() == m_shot.pixels());
}

TEST_F(RendererTest, ARepaintedBoxTakesInWhatReachesIntoItByLessThanAPixel) {
    add(cover(kGreen));
    ColorRect* edge = add(ColorRect::create(kBlue, {40, 60}), {0, 70});
    Sprite* fading = add(Sprite::create(plain(kRed)), {120, 100});
    fading->setScale(2);
    const DrawList before = Renderer().record(Stage::get(), kSide, kSide);
    fading->setOpacity(128);
    const std::vector<PixelBox> boxes = changedAreas(before, Renderer().record(Stage::get(), kSide, kSide));
    ASSERT_EQ(boxes.size(), 1u);
    // Its place is taken from the result because the repaint may add a margin around the sprite,
    // which spans 110 to 130. The assertion below makes sure that the blue rectangle, 70 to 130
    // high, reaches past the box at both ends.
    const PixelBox box = boxes[0];
    ASSERT_TRUE(box.bottom > 70 && box.top < 130);

    // Its right edge ends three quarters of a pixel into the box, over the centres of the box's first column, and
    // no corner of it lies in the box.
    edge->setPositionX(static_cast<float>(box.left) + 0.75f - 40);
    // The edge is moved before the full frame is drawn, so that the fade is the only change in the
    // second frame and the box is the one measured above.
    fading->setOpacity(255);
    Stage::get().requestRedraw();
    ASSERT_TRUE(m_host.drawFrame());
    fading->setOpacity(128);
    ASSERT_TRUE(m_host.drawFrame());
    const Image painted = (*device())->readOffscreen();
    (*device())->releaseOffscreen();
    shoot();
    EXPECT_TRUE(painted.pixels() == m_shot.pixels());
}

TEST_F(RendererTest, APieceThatComesOrGoesRepaintsItsOwnBoxNotThoseDrawnAfterIt) {
    add(cover(kGreen));
    const SpriteFrame red = plain(kRed);
    // In two rows, far enough apart that each keeps a box of its own; the fourth hidden.
    std::vector<Sprite*> row;
    for (int i = 0; i < 5; ++i) {
        // The squares are 40 wide at (30, 50), (100, 50), (170, 50), (30, 150) and (100, 150),
        // which leaves gaps of 30 across and 60 up.
        row.push_back(add(Sprite::create(red), {30.f + 70.f * (i % 3), 50.f + 100.f * (i / 3)}));
        row.back()->setScale(4);
    }
    row[3]->setOpacity(0);
    const DrawList before = Renderer().record(Stage::get(), kSide, kSide);
    // Looks at the centre only, since a box may reach a little over its own sprite. The upper
    // bounds are exclusive, as a box's right and top are.
    const auto touched = [](const std::vector<PixelBox>& boxes, const Sprite* sprite) {
        const Vec2 centre = sprite->position();
        return std::ranges::any_of(boxes, [&](const PixelBox& box) {
            return box.left <= centre.x && centre.x < box.right && box.bottom <= centre.y && centre.y < box.top;
        });
    };
    const struct {
        const char* change;
        std::function<void()> make;
        // Must bring the scene back exactly to what it was, as all cases are compared with the one
        // list recorded before them.
        std::function<void()> undo;
        // The sprites whose centres must stay out of each changed box. The fourth is left out
        // while it is hidden or is itself what changes.
        std::vector<int> kept;
    } cases[] = {
        {"the second of one batch hides: those after it keep their pixels",
         [&] { row[1]->setVisible(false); },
         [&] { row[1]->setVisible(true); },
         {0, 2, 4}},
        {"one more of the same picture comes above them: only its own box",
         [&] {
             add(Sprite::create(red), {100, 100})->setName("other");
         },
         [&] { m_scene->removeChild("other"); },
         {0, 1, 2, 4}},
        {"the second hides while the last moves: those between keep theirs",
         [&] {
             row[1]->setVisible(false);
             row[4]->setPositionY(160);
         },
         [&] {
             row[1]->setVisible(true);
             row[4]->setPositionY(150);
         },
         {0, 2}},
        {"a hidden one shows while the first moves: those after it keep theirs",
         [&] {
             row[3]->setOpacity(255);
             row[0]->setPositionY(60);
         },
         [&] {
             row[3]->setOpacity(0);
             row[0]->setPositionY(50);
         },
         {1, 2, 4}},
        // Its new triangles are those of the last, found again further on in the frame before: the ones between
        // them still stand.
        {"the second moves onto the last one's place as one more comes: the third keeps its pixels",
         [&] {
             // The last square's place is now drawn twice, by the second sprite and by the last.
             // Matching the new triangles with the old ones from the front finds the second's at
             // the last one's, and must not count the third, which was passed over, as gone.
             row[1]->setPosition(row[4]->position());
             add(Sprite::create(red), {170, 150})->setName("other");
         },
         [&] {
             row[1]->setPosition(100, 50);
             m_scene->removeChild("other");
         },
         {0, 2}},
    };
    for (const auto& [change, make, undo, kept] : cases) {
        SCOPED_TRACE(change);
        make();
        const std::vector<PixelBox> changed = changedAreas(before, Renderer().record(Stage::get(), kSide, kSide));
        for (const int index : kept) EXPECT_FALSE(touched(changed, row[index])) << "the sprite at " << index;
        // Painted in those rectangles over the picture before, the frame is that of a whole repaint.
        undo();
        Stage::get().requestRedraw();
        ASSERT_TRUE(m_host.drawFrame());
        make();
        ASSERT_TRUE(m_host.drawFrame());
        const Image painted = (*device())->readOffscreen();
        (*device())->releaseOffscreen();
        shoot();
        EXPECT_TRUE(painted.pixels() == m_shot.pixels());
        undo();
    }
}

TEST_F(RendererTest, APieceThatMovesIntoAnotherBatchRepaintsOnlyItsOwnBoxes) {
    // Two pictures share a call; a third, drawn over them, needs one more, which also draws one far away.
    const SpriteFrame red = plain(kRed), green = plain(kGreen), blue = plain(kBlue);
    add(Sprite::create(red), {40, 40})->setScale(3);
    add(Sprite::create(green), {50, 50})->setScale(3);
    add(Sprite::create(blue), {60, 60})->setScale(3);
    Sprite* far = add(Sprite::create(blue), {170, 170});
    far->setScale(3);
    Sprite* moving = add(Sprite::create(red), {150, 40});
    moving->setScale(3);
    const DrawList before = Renderer().record(Stage::get(), kSide, kSide);
    // Over the blue one it can no longer join the first call.
    moving->setPosition(65, 65);
    const DrawList after = Renderer().record(Stage::get(), kSide, kSide);
    // Makes sure the move did change the second batch, which now reads the red picture as well.
    // The far square belongs to that batch and would be repainted if a changed batch counted as
    // changed throughout.
    ASSERT_NE(before.batches[1].textureCount, after.batches[1].textureCount);
    for (const PixelBox& box : changedAreas(before, after)) {
        EXPECT_FALSE(box.left <= 170 && 170 < box.right && box.bottom <= 170 && 170 < box.top);
    }

    moving->setPosition(150, 40);
    Stage::get().requestRedraw();
    ASSERT_TRUE(m_host.drawFrame());
    moving->setPosition(65, 65);
    ASSERT_TRUE(m_host.drawFrame());
    const Image painted = (*device())->readOffscreen();
    (*device())->releaseOffscreen();
    shoot();
    EXPECT_TRUE(painted.pixels() == m_shot.pixels());
}

TEST_F(RendererTest, ABoxWhereABatchOfTwoTexturesReadsOnlyOneIsPaintedAsAWholeRepaint) {
    struct Case {
        bool movesSecond;  ///< The picture that moves reads the batch's second texture, else its first.
        bool fillBeneath;  ///< A plain fill of the same batch lies in the moving picture's box.
    };
    for (const Case& each : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(fmt::format("second {} fill {}", each.movesSecond, each.fillBeneath));
        m_scene->removeAllChildren();
        add(cover(kGreen));
        const Vec2 places[] = {{50, 100}, {150, 100}};
        // The sprite that stays is always the one at the other place, so its texture is in the
        // batch but is not read within the changed box.
        const Vec2 start = places[each.movesSecond ? 1 : 0], other = places[each.movesSecond ? 0 : 1];
        if (each.fillBeneath) add(ColorRect::create(kBlue.withAlpha(160), {20, 20}), start);
        // Far apart and small, so that they share a call, and the box of one does not reach the other.
        Sprite* first = add(Sprite::create(SpriteFrame::whole(Texture::fromImage(quarters(40)))), places[0]);
        first->setScale(0.75f);
        Sprite* second = add(Sprite::create(SpriteFrame::whole(Texture::fromImage(quarters(16)))), places[1]);
        second->setScale(1.5f);
        Sprite* moving = each.movesSecond ? second : first;

        const DrawList before = Renderer().record(Stage::get(), kSide, kSide);
        // Between whole pixels, so that the picture is read between its texels.
        moving->setPosition(start + Vec2(3.3f, 1.6f));
        const DrawList after = Renderer().record(Stage::get(), kSide, kSide);
        // These four conditions make the case what its name says: one batch, two textures, the
        // fill as asked for, and a single box that leaves the resting picture alone.
        ASSERT_EQ(after.batches.size(), 1u);
        ASSERT_EQ(after.batches[0].textureCount, 2);
        ASSERT_EQ(after.batches[0].fills, each.fillBeneath);
        const std::vector<PixelBox> boxes = changedAreas(before, after);
        ASSERT_EQ(boxes.size(), 1u);
        ASSERT_FALSE(boxes[0].left <= other.x && other.x < boxes[0].right);

        moving->setPosition(start);
        Stage::get().requestRedraw();
        ASSERT_TRUE(m_host.drawFrame());
        moving->setPosition(start + Vec2(3.3f, 1.6f));
        ASSERT_TRUE(m_host.drawFrame());
        const Image painted = (*device())->readOffscreen();
        (*device())->releaseOffscreen();
        shoot();
        EXPECT_TRUE(painted.pixels() == m_shot.pixels());
    }
}

TEST_F(RendererTest, ASeeThroughPictureMovedInABoxPaintsAsAWholeRepaintWhateverItsTint) {
    // Every alpha and colour along a row, over a ground of two pictures, with the piece kept over a backdrop or not.
    Image glassy(48, 48);
    for (int y = 0; y < glassy.height(); ++y) {
        for (int x = 0; x < glassy.width(); ++x) {
            // Red and green run along x and y. Alpha climbs by 11 a column and wraps: 253 at
            // column 23 of the first row, then 264 - 256 = 8 at the next, so nearly clear pixels
            // lie beside nearly solid ones.
            glassy.pixels()[static_cast<size_t>(y * glassy.width() + x)] = {
                static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(255 - y * 5), 90,
                static_cast<std::uint8_t>((x * 11 + y * 3) % 256)};
        }
    }
    const SpriteFrame glass = SpriteFrame::whole(Texture::fromImage(glassy));
    struct Case {
        Color tint;
        std::uint8_t opacity;
        bool keptBackdrop;
    };
    // Tint and opacity are varied along with the backdrop, since each of them changes the colours
    // that get blended, and a rounding done in another order would show as a pixel off by one.
    for (const Case& each : {Case{kWhite, 255, false}, Case{kWhite, 255, true}, Case{Color::hex(0xc08040), 255, true},
                             Case{kWhite, 140, true}, Case{kWhite, 140, false}}) {
        SCOPED_TRACE(fmt::format("tint {:02x}{:02x}{:02x} opacity {} kept {}", each.tint.r, each.tint.g, each.tint.b,
                                 each.opacity, each.keptBackdrop));
        m_scene->removeAllChildren();
        add(cover(kGreen));
        add(Sprite::create(SpriteFrame::whole(Texture::fromImage(quarters(60)))), {70, 80})->setScale(2);
        Sprite* piece = add(Sprite::create(glass), {60, 60});
        piece->setColor(each.tint);
        piece->setOpacity(each.opacity);
        piece->setKeepsBackdrop(each.keptBackdrop);
        Stage::get().requestRedraw();
        ASSERT_TRUE(m_host.drawFrame());
        // The moves follow each other without going back, one of them to a place between pixels.
        // The target is released only after the last, so they are made on one and the same target.
        for (const Vec2& to : {Vec2(75, 68), Vec2(90.5f, 71.25f), Vec2(140, 150)}) {
            piece->setPosition(to);
            ASSERT_TRUE(m_host.drawFrame());
            const Image painted = (*device())->readOffscreen();
            shoot();
            EXPECT_TRUE(painted.pixels() == m_shot.pixels()) << "at " << to.x << ", " << to.y;
        }
        (*device())->releaseOffscreen();
    }
}

TEST_F(RendererTest, AKeptBackdropPaintsAsAWholeRepaintAndFollowsWhatChangesInIt) {
    add(cover(kGreen));
    const SpriteFrame red = plain(kRed), blue = plain(kBlue);
    Sprite* picture = add(Sprite::create(SpriteFrame::whole(Texture::fromImage(quarters(40)))), {90, 90});
    picture->setScale(3);
    Sprite* glass = add(Sprite::create(blue), {60, 70});
    glass->setScale(6);
    // Of the piece's picture and clear of it, so that the piece could join its call if nothing kept them apart.
    add(Sprite::create(red), {150, 100})->setScale(2);
    Sprite* piece = add(Sprite::create(red), {40, 40});
    piece->setScale(4);
    Sprite* above = add(Sprite::create(blue), {160, 40});
    above->setScale(3);
    Label* label = add(Label::create("7", 20), {150, 160});

    const std::function<void()> steps[] = {
        [] {},
        [&] { piece->setPosition(55, 47.5f); },
        [&] { glass->setOpacity(120); },
        [&] { picture->setPosition(70, 80); },
        [&] { label->setText("789"); },
        [&] { above->setPosition(60, 60); },
        [&] { glass->setVisible(false); },
        [&] { piece->setRotation(20); },
        // Far from where the frames before needed the backdrop, after it changed there.
        [&] { piece->setPosition(170, 170); },
    };
    // Must undo each thing the steps change, because the same steps are run again for each way of
    // starting and are compared with the pictures taken in the first run.
    const auto reset = [&] {
        piece->setPosition(40, 40);
        piece->setRotation(0);
        glass->setOpacity(255);
        glass->setVisible(true);
        picture->setPosition(90, 90);
        above->setPosition(160, 40);
        label->setText("7");
    };
    // The pictures of whole repaints, without a backdrop.
    std::vector<Image> whole;
    for (const auto& step : steps) {
        // The steps add up: each picture shows its own change together with those before it, so
        // its index in the list stands for one exact state.
        step();
        shoot();
        whole.push_back(m_shot);
    }

    reset();
    // Set only now, after the pictures of whole repaints were taken without it.
    piece->setKeepsBackdrop(true);
    const DrawList& kept = Renderer().record(Stage::get(), kSide, kSide);
    ASSERT_GT(kept.backdropBatches, 0);
    // The piece, whose corner is the only one at (20, 20), is painted over the backdrop and not in it.
    const Batch& lastKept = kept.batches[kept.backdropBatches - 1];
    // The vertices up to the end of the last kept batch are those of the backdrop. The piece, 40
    // wide at (40, 40), has its lowest left corner at (20, 20), which must not be among them, or
    // it would leave its old picture behind when it moves.
    EXPECT_TRUE(std::none_of(kept.vertices.begin(), kept.vertices.begin() + lastKept.firstVertex + lastKept.vertexCount,
                             [](const Vertex& v) { return v.x == 20 && v.y == 20; }));
    // From an empty target, and as a finger comes down on a board already shown, where the backdrop's picture is
    // painted only where the frames change.
    for (const bool shownBefore : {false, true}) {
        SCOPED_TRACE(shownBefore ? "shown before" : "from nothing");
        reset();
        (*device())->releaseOffscreen();
        // In the first pass the backdrop is kept from the first frame on; in the second a frame is
        // drawn without one, and the piece is then told to keep it.
        piece->setKeepsBackdrop(!shownBefore);
        if (shownBefore) {
            Stage::get().requestRedraw();
            ASSERT_TRUE(m_host.drawFrame());
            piece->setKeepsBackdrop(true);
        }
        for (size_t index = 0; index < std::size(steps); ++index) {
            SCOPED_TRACE(index);
            steps[index]();
            // The first step changes nothing, so the frame has to be asked for.
            Stage::get().requestRedraw();
            ASSERT_TRUE(m_host.drawFrame());
            EXPECT_TRUE((*device())->readOffscreen().pixels() == whole[index].pixels());
        }
        piece->setKeepsBackdrop(false);
        ASSERT_TRUE(m_host.drawFrame());
    }
}

TEST(ChangedBoxes, NearOrOverlappingOnesAreJoinedAndNoMoreThanTheMostAreKept) {
    std::vector<PixelBox> boxes;
    addBox(boxes, {0, 0, 10, 10});
    // Overlaps the first box from 5 to 10, so the two become one box around both.
    addBox(boxes, {5, 5, 15, 15});
    EXPECT_EQ(boxes, (std::vector<PixelBox>{{0, 0, 15, 15}}));
    addBox(boxes, {500, 500, 510, 510});
    // An empty box adds nothing and does not stretch another one toward zero.
    addBox(boxes, {});
    EXPECT_EQ(boxes.size(), 2u);
    // The first of these lies inside the box already there; the others are 1000 apart and would
    // stay on their own. With at most four kept, boxes have to be joined even across such
    // distances.
    for (int i = 0; i < 20; ++i) addBox(boxes, {1000 * i, 1000 * i, 1000 * i + 4, 1000 * i + 4}, 4);
    EXPECT_EQ(boxes.size(), 4u);
}

TEST(ChangedBoxes, ABufferOfSomeFramesAgoIsPaintedWithTheChangesSince) {
    const std::vector<PixelBox> first{{0, 0, 10, 10}}, second{{100, 100, 110, 110}}, third{{200, 0, 210, 10}};
    DamageHistory history;
    // A call that has no answer still remembers its boxes, which is why the next one can be
    // answered for an age of 1.
    EXPECT_FALSE(history.paint(first, 1)) << "nothing has been painted yet";
    EXPECT_EQ(history.paint(second, 1), second);
    // An age of 1 means the buffer holds the frame just before, and this frame's boxes are enough.
    // At 2 it holds the first frame, so the second's changes are needed along with the third's.
    EXPECT_EQ(history.paint(third, 2)->size(), 2u) << "the buffer missed the second frame";
    EXPECT_FALSE(history.paint(first, 0)) << "an unknown age";
    EXPECT_FALSE(history.paint(first, 9)) << "older than is remembered";
    history.forget();
    EXPECT_FALSE(history.paint(second, 1)) << "the picture was lost";
    // No changes is an answer too: a list with nothing to paint, not the missing answer that asks
    // for a whole repaint.
    EXPECT_EQ(history.paint(std::vector<PixelBox>{}, 1), std::vector<PixelBox>{});
}

/// The area that white shapes cover on black, counting partly covered pixels by their share.
float inkIn(const Image& image) {
    float ink = 0;
    // On white over black the three channels are equal, so red alone gives a pixel's share.
    for (const Color pixel : image.pixels()) ink += pixel.r / 255.f;
    return ink;
}

TEST_F(RendererTest, CanvasShapesCoverTheirTrueAreaWithSmoothEdgesAtAnyScale) {
    constexpr float kPi = 3.14159f;
    // Three squares of 20 in the shape of an L. The outline repeats its first point at the end and
    // has one point, (0, -20), in the middle of a straight side; neither may spoil the fill or its
    // edge.
    const Vec2 concave[] = {{-20, -20}, {-20, 20}, {0, 20}, {0, 0}, {20, 0}, {20, -20}, {0, -20}, {-20, -20}};
    const std::pair<std::function<void(Canvas&)>, float> cases[] = {
        {[](Canvas& c) { c.drawDot({}, 15, kWhite); }, kPi * 15 * 15},
        {[](Canvas& c) {
             // The segment is 30 across and 40 up, so 50 long. The 4 is half its width, which
             // makes a body of 50 * 8, and the two round ends together are one circle of radius 4.
             c.drawSegment({-15, -20}, {15, 20}, 4, kWhite);
         },
         50 * 8 + kPi * 4 * 4},
        {[](Canvas& c) { c.drawCircle({}, 20, 2, kWhite); }, 2 * kPi * 20 * 4},
        {[](Canvas& c) {
             c.fillRoundedRect({-20, -10, 40, 20}, 10, kWhite);
         },
         20 * 20 + kPi * 10 * 10},
        {[&](Canvas& c) { c.fillPolygon(concave, kWhite); }, 3 * 20 * 20},
    };
    Canvas* canvas = add(Canvas::create(), {100, 100});
    canvas->setRotation(10);
    for (const auto& [paint, area] : cases) {
        canvas->clear();
        paint(*canvas);
        for (const float scale : {0.6f, 3.f}) {
            canvas->setScale(scale);
            shoot();
            // Painted area grows with the square of the scale, so dividing by it brings each shot
            // back to the canvas's own units.
            EXPECT_NEAR(inkIn(m_shot) / (scale * scale), area, area * 0.03f) << scale;
            const int edgePixels = kSide * kSide - countOf(kBlack) - countOf(kWhite);
            // The number of partly covered pixels grows with the outline's length, and so with the
            // scale itself. Too few would mean jagged edges, and too many a blur that widens as
            // the canvas is enlarged.
            EXPECT_GT(edgePixels, 60 * scale) << area;
            EXPECT_LT(edgePixels, 500 * scale) << area;
        }
    }
}

TEST_F(RendererTest, ACanvasHeldStillIsLaidAsItWasAndOneMovedOrTintedIsMadeAnew) {
    const auto paint = [](Canvas& canvas) {
        canvas.fillPolygon(std::vector<Vec2>{{-30, -20}, {35, -25}, {20, 30}, {-25, 15}}, Color::rgb(30, 160, 90, 200));
        canvas.drawTriangles({{{0, 0}, kWhite, {0, 0}}, {{20, 0}, kRed, {1, 0}}, {{0, 20}, kBlue, {0, 1}}},
                             Texture::fromImage(Image(4, 4, kWhite)));
    };
    const Ref<Node> holder = Node::create();
    Canvas* held = holder->addChild(Canvas::create());
    paint(*held);
    held->setPosition(100, 100);
    const Rect area{0, 0, kSide, kSide};
    // What a canvas drawn for the first time, with the same shapes and in the same place, makes.
    const auto anew = [&] {
        const Ref<Node> other = Node::create();
        Canvas* twin = other->addChild(Canvas::create());
        paint(*twin);
        // Each property that the changes below touch is copied here, including the scale of the
        // holder. A new kind of change needs its own line, or the twin will differ for that reason
        // alone.
        twin->setPosition(held->position());
        twin->setScale(held->scale());
        twin->setColor(held->color());
        twin->setOpacity(held->opacity());
        other->setScale(holder->scale());
        return Renderer().record(*other, area, kSide, kSide, kBlack).vertices;
    };
    // One renderer serves all the frames of the held canvas, while the twin gets a new one each
    // time and so has nothing from an earlier frame.
    Renderer renderer;
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"none", [] {}},
        {"a move by less than a pixel", [&] { held->setPosition(100.25f, 99.5f); }},
        {"back where it was", [&] { held->setPosition(100, 100); }},
        {"a fade", [&] { held->setOpacity(128); }},
        {"a tint", [&] { held->setColor(kRed); }},
        {"a scale", [&] { held->setScale(1.5f); }},
        {"a scale of what holds it", [&] { holder->setScale(0.5f); }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        make();
        // Drawn thrice in the same place, it is kept the second time and laid as kept the third.
        for (int frame = 0; frame < 3; ++frame) {
            const std::vector<Vertex> made = renderer.record(*holder, area, kSide, kSide, kBlack).vertices;
            EXPECT_TRUE(std::ranges::equal(made, anew())) << "frame " << frame;
        }
    }
}

TEST_F(RendererTest, APolygonsEdgeOverItsHardBodyLooksAsTheWholeSmoothPolygonDoes) {
    const Vec2 outline[] = {{-30, -20}, {35, -25}, {20, 30}, {-25, 15}};
    const Color colour = Color::rgb(30, 160, 90);
    Canvas* canvas = add(Canvas::create(), {100, 100});
    canvas->setRotation(10);
    canvas->setScale(1.7f);
    // Two triangles sharing the diagonal from the first to the third point make up the body, with
    // hard edges. The smooth polygon is painted over them.
    canvas->drawTriangles({{outline[0], colour},
                           {outline[1], colour},
                           {outline[2], colour},
                           {outline[0], colour},
                           {outline[2], colour},
                           {outline[3], colour}});
    canvas->fillPolygon(outline, colour);
    shoot();
    // Copied, as the next shot replaces the picture.
    const Image whole = m_shot;

    canvas->clear();
    canvas->drawTriangles({{outline[0], colour},
                           {outline[1], colour},
                           {outline[2], colour},
                           {outline[0], colour},
                           {outline[2], colour},
                           {outline[3], colour}});
    // Over the same body, the edge alone has to give exactly the pixels that the whole polygon
    // gave.
    canvas->drawPolygonEdge(outline, colour);
    shoot();
    EXPECT_TRUE(whole.pixels() == m_shot.pixels());
    // The edge alone is a thin band.
    canvas->clear();
    canvas->drawPolygonEdge(outline, colour);
    shoot();
    // The outline is about 205 units long, or 350 pixels at this scale, so the bounds allow a band
    // of one to two pixels. A filled shape would cover about 7200.
    EXPECT_LT(kSide * kSide - countOf(kBlack), 600);
    EXPECT_GT(kSide * kSide - countOf(kBlack), 200);
}

TEST_F(RendererTest, ABoxOverRunsOfTwoTexturesPaintsAsAWholeRepaint) {
    // Overlapping pictures of two textures in turn, some of them see-through and tinted, share one batch; a piece
    // moving over them changes a box in which each run of one texture is drawn on its own, in the batch's order.
    const SpriteFrame first = SpriteFrame::whole(Texture::fromImage(quarters(40)));
    const SpriteFrame second = plain(kBlue);
    for (int i = 0; i < 8; ++i) {
        // Each sprite is 20 or 24 wide and only 12 further on than the last, so neighbours overlap
        // and their order can be seen. The textures alternate, which makes runs of a single
        // sprite.
        Sprite* sprite = add(Sprite::create(i % 2 ? second : first), {50 + 12.f * i, 100 + 3.f * i});
        sprite->setScale(i % 2 ? 2 : 0.6f);
        if (i % 4 == 1) sprite->setOpacity(140);
        if (i % 4 == 3) sprite->setColor(kGreen);
    }
    Sprite* piece = add(Sprite::create(first), {30, 60});
    piece->setScale(0.5f);
    bool twoTextures = false;
    for (const Batch& batch : Renderer().record(Stage::get(), kSide, kSide).batches)
        twoTextures = twoTextures || batch.textureCount == 2;
    // Without a batch of two textures there would be no runs to draw one by one, and the pictures
    // would agree for another reason.
    ASSERT_TRUE(twoTextures);
    Stage::get().requestRedraw();
    ASSERT_TRUE(m_host.drawFrame());
    for (const Vec2& to : {Vec2(80, 100), Vec2(110, 118), Vec2(150, 125)}) {
        piece->setPosition(to);
        ASSERT_TRUE(m_host.drawFrame());
        const Image painted = (*device())->readOffscreen();
        (*device())->releaseOffscreen();
        shoot();
        EXPECT_TRUE(painted.pixels() == m_shot.pixels()) << to.x;
    }
}

TEST_F(RendererTest, ASegmentInPiecesLooksWholeAndChangesOnlyAtTheEndThatMoves) {
    // A translucent line, as a finger draws it, growing a few pixels at its far end in each frame.
    const Color colour = Color::rgb(60, 140, 230).withAlpha(180);
    for (const float degrees : {0.f, 30.f, 45.f, 100.f, 215.f}) {
        SCOPED_TRACE(degrees);
        const float turn = degrees * std::numbers::pi_v<float> / 180;
        // The line starts 80 before the middle of the screen, so that with lengths up to 150 it
        // stays on the screen in each direction. At 0 degrees it runs from (20, 100) to (170,
        // 100).
        const Vec2 from(100 - 80 * std::cos(turn), 100 - 80 * std::sin(turn)), way(std::cos(turn), std::sin(turn));
        Canvas* canvas = add(Canvas::create());
        const auto draw = [&](float length, float piece) {
            canvas->clear();
            // The last argument is the length of a piece, and 0 draws the line whole. The colour
            // is translucent, so pieces that overlapped would show as darker seams.
            canvas->drawSegment(from, from + way * length, 5, colour, piece);
        };
        draw(150, 0);
        shoot();
        const Image whole = m_shot;
        draw(150, 20);
        shoot();
        // Its way turns in fine steps, which may move an edge's shade by a level or two.
        int unlike = 0;
        for (size_t i = 0; i < whole.pixels().size(); ++i) {
            const Color was = whole.pixels()[i], is = m_shot.pixels()[i];
            // Takes the largest difference of the three channels, and counts the pixel only if
            // that is above 2.
            unlike += std::max({std::abs(was.r - is.r), std::abs(was.g - is.g), std::abs(was.b - is.b)}) > 2;
        }
        EXPECT_EQ(unlike, 0) << "the pieces paint what the whole line paints";

        const auto changed = [&](float piece) {
            // The line grows from 140 to 147 while both starts and the pieces' length stay the
            // same. Pieces that lie before the growing end then have the same vertices in both
            // lists and need no repaint.
            draw(140, piece);
            const DrawList before = Renderer().record(Stage::get(), kSide, kSide);
            draw(147, piece);
            return areaOf(changedAreas(before, Renderer().record(Stage::get(), kSide, kSide)));
        };
        // Drawn whole, the line's middle changes from one end to the other; in pieces, only its last piece and end.
        EXPECT_LT(changed(20) * 3, changed(0));
        // Removed so that the next direction is drawn on an empty screen.
        canvas->removeFromParent();
    }
}

TEST_F(RendererTest, CanvasTrianglesShowTheirTexture) {
    // The texture's v runs downward: 1 at the bottom corners and 0 at the top one, so the picture
    // stands upright.
    add(Canvas::create())
        ->drawTriangles({{{0, 0}, kWhite, {0, 1}}, {{200, 0}, kWhite, {1, 1}}, {{0, 200}, kWhite, {0, 0}}},
                        Texture::fromImage(quarters(40)));
    shoot();
    // A tenth across and a quarter down the picture, in its red quarter. The next point is three
    // quarters across and nine tenths down, in the white one; at the last, x + y is 300, beyond
    // the slanted side where the sum is 200.
    EXPECT_EQ(pixel(20, 150), kRed);
    EXPECT_EQ(pixel(150, 20), kWhite);
    EXPECT_EQ(pixel(150, 150), kBlack);
}

}  // namespace
}  // namespace engine
