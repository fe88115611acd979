#include <tuple>

#include "base/Clock.h"
#include "engine/graphics/Capture.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/PixelTest.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"

namespace engine {
namespace {

class TextureResidencyTest : public PixelTest {
protected:
    TextureResidencyTest() {
        Clock::set(1'000'000);
        writeAsset("shown.png", Image(10, 10, kRed));
        writeAsset("gone.png", Image(20, 20, kGreen));
    }

    static std::size_t held() { return (*device())->textureBytes(); }
};

// A screen at rest draws no frames; what the screen before it drew goes all the same, and what it shows stays.
TEST_F(TextureResidencyTest, AtRestWhatIsNoLongerShownGoesAndWhatIsShownStays) {
    add(Sprite::create("shown.png"), {50, 50});
    Node* leaving = add(Sprite::create("gone.png"), {150, 150});
    shoot();
    ASSERT_EQ(held(), 4u * (10 * 10 + 20 * 20));

    leaving->removeFromParent();
    shoot();
    Clock::advance(2);
    (*device())->letGoOfUnused();
    EXPECT_EQ(held(), 4u * (10 * 10 + 20 * 20)) << "a picture may come back soon after its screen has gone";

    Clock::advance(2);
    (*device())->letGoOfUnused();
    EXPECT_EQ(held(), 4u * 10 * 10);
    shoot();
    EXPECT_EQ(pixel(50, 50), kRed);
}

// The pictures of a screen that comes back often stay while it is hidden, and go as any other once no longer kept.
TEST_F(TextureResidencyTest, AKeptPictureStaysWhileNoFrameDrawsIt) {
    Node* hidden = add(Sprite::create("gone.png"), {150, 150});
    shoot();
    const std::shared_ptr<Texture> texture = static_cast<Sprite*>(hidden)->frame().texture;
    texture->setKept(true);
    hidden->setVisible(false);
    shoot();
    Clock::advance(10);
    (*device())->letGoOfUnused();
    EXPECT_EQ(held(), 4u * 20 * 20);

    texture->setKept(false);
    (*device())->letGoOfUnused();
    EXPECT_EQ(held(), 0u);
}

// A picture from a file drawn at half its pixels or fewer is held at half its width and height and shows the same. A
// picture taken at its own size reads all its pixels from a copy of their own, which stays for the pictures that follow
// and goes once none has read it for a while; a frame drawn at its own size keeps them.
TEST_F(TextureResidencyTest, APictureShownAtHalfItsPixelsIsHeldAtHalfItsSize) {
    writeAsset("quarters.png", quarters(40));
    add(Sprite::create("quarters.png"), {100, 100});
    const Result<Image> small = capture(*m_scene, {80, 80, 40, 40}, 0.5, kBlack);
    ASSERT_TRUE(small) << small.error();
    EXPECT_EQ(held(), 4u * 20 * 20);
    EXPECT_EQ(small->at(4, 4), kRed);
    EXPECT_EQ(small->at(15, 4), kGreen);
    EXPECT_EQ(small->at(4, 15), kBlue);
    EXPECT_EQ(small->at(15, 15), kWhite);

    shoot();
    EXPECT_EQ(held(), 4u * (20 * 20 + 40 * 40));
    // The edges of the quarters are as sharp as the file's.
    for (const auto& [x, y, color] : {std::tuple{80, 119, kRed},
                                      {99, 100, kRed},
                                      {100, 100, kGreen},
                                      {99, 99, kBlue},
                                      {100, 99, kWhite},
                                      {119, 80, kWhite}})
        EXPECT_EQ(pixel(x, y), color) << x << " " << y;
    shoot();
    EXPECT_EQ(held(), 4u * (20 * 20 + 40 * 40)) << "a second picture reads the same whole copy";

    Clock::advance(4);
    ASSERT_TRUE(capture(*m_scene, {80, 80, 40, 40}, 0.5, kBlack));
    (*device())->letGoOfUnused();
    EXPECT_EQ(held(), 4u * 20 * 20) << "no picture read the whole copy for a while";

    const Result<HeadlessHost::Frame> frame = m_host.drawFrame();
    ASSERT_TRUE(frame && frame->drawn);
    EXPECT_EQ(held(), 4u * 40 * 40);
}

// The backdrop, painted apart from what moves over it, shows its pictures at the frame's scale too, so they stay
// halved when the backdrop is drawn again.
TEST_F(TextureResidencyTest, APictureInAKeptBackdropShownAtHalfItsPixelsIsHeldAtHalfItsSize) {
    writeAsset("quarters.png", quarters(40));
    add(Sprite::create("quarters.png"), {100, 100});
    add(Sprite::create("shown.png"), {50, 50})->setKeepsBackdrop(true);
    for (const float moved : {50.0f, 60.0f}) {
        m_scene->children().back()->setPosition({moved, moved});
        const DrawList list = Renderer().record(Stage::get(), kSide / 2, kSide / 2);
        ASSERT_EQ(list.backdropBatches, 1);
        ASSERT_TRUE((*device())->drawOffscreen(list));
        EXPECT_EQ(held(), 4u * (20 * 20 + 5 * 5)) << moved;
    }
}

// Where the driver reads one byte as white, a glyph page holds one byte a pixel there, rows of odd width included.
TEST_F(TextureResidencyTest, AGlyphPageTakesOneByteAPixelAndDrawsAsItsTint) {
    const auto page = Texture::coverage(7, 4);
    page->paste(Image(7, 2, kWhite), 0, 0);
    Sprite* glyph = add(Sprite::create(SpriteFrame::whole(page)), {100, 100});
    glyph->setScale(10);
    glyph->setColor(kRed);
    shoot();
    EXPECT_EQ(held(), 7u * 4);
    // Texels of the last column: the two rows above are covered, the two below are clear.
    EXPECT_EQ(pixel(130, 116), kRed);
    EXPECT_EQ(pixel(130, 106), kRed);
    EXPECT_EQ(pixel(130, 93), kBlack);
    EXPECT_EQ(pixel(70, 84), kBlack);
}

// A glyph page is whole only in the driver once drawn; a glyph pasted on it after that shows in the next frame, and the
// page stays however long it goes undrawn and however full the driver is.
TEST_F(TextureResidencyTest, AGlyphPageLeavesItsPixelsToTheDriverAndTakesLaterGlyphsThere) {
    const auto page = Texture::coverage(8, 4);
    page->paste(Image(8, 2, kWhite), 0, 0);
    Sprite* glyph = add(Sprite::create(SpriteFrame::whole(page)), {100, 100});
    glyph->setScale(10);
    glyph->setColor(kRed);
    shoot();
    EXPECT_FALSE(page->holdsPixels());
    EXPECT_EQ(pixel(110, 116), kRed);
    EXPECT_EQ(pixel(110, 84), kBlack);

    // Part of the next glyph falls off the page's left edge.
    page->paste(Image(4, 1, kWhite), -2, 3);
    glyph->setVisible(false);
    shoot();
    Clock::advance(10);
    (*device())->letGoOfUnused();
    EXPECT_EQ(held(), 8u * 4) << "the driver's copy is the only one";
    glyph->setVisible(true);
    shoot();
    EXPECT_EQ(pixel(65, 84), kRed);
    EXPECT_EQ(pixel(85, 84), kBlack);
    EXPECT_EQ(pixel(130, 94), kBlack);
    EXPECT_EQ(pixel(130, 116), kRed);
}

}  // namespace
}  // namespace engine
