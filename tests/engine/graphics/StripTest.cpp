#include "engine/graphics/PixelTest.h"
#include "engine/graphics/Strip.h"
#include "engine/graphics/Texture.h"

namespace engine {
namespace {

using StripTest = PixelTest;

/// Twice as long as high: red and green above, blue and white below.
SpriteFrame rope() {
    Image image(20, 10, kWhite);
    image.paste(Image(10, 5, kRed), 0, 0);
    image.paste(Image(10, 5, kGreen), 10, 0);
    image.paste(Image(10, 5, kBlue), 0, 5);
    return SpriteFrame::whole(Texture::fromImage(std::move(image)));
}

SpriteFrame plain(int width, int height, Color color) {
    return SpriteFrame::whole(Texture::fromImage(Image(width, height, color)));
}

TEST_F(StripTest, RepeatsItsPictureAlongThePathWithItsTopOnTheLeftRoundATurn) {
    Strip* strip = add(Strip::create());
    strip->setPictures(rope());
    strip->setWidth(10);
    strip->setPath({{20, 100}, {80, 100}, {80, 160}});
    shoot();
    // One picture is 20 long at this width: its left half, then its right, then again.
    for (const int x : {25, 45, 65}) {
        EXPECT_EQ(pixel(x, 103), kRed) << x;
        EXPECT_EQ(pixel(x, 96), kBlue) << x;
        EXPECT_EQ(pixel(x + 10, 103), kGreen) << x;
        EXPECT_EQ(pixel(x + 10, 96), kWhite) << x;
    }
    // Up the second leg, the left of the path is the left of the screen; it starts again 60 along.
    EXPECT_EQ(pixel(77, 125), kRed);
    EXPECT_EQ(pixel(83, 125), kBlue);
    EXPECT_EQ(pixel(77, 135), kGreen);
    EXPECT_EQ(pixel(83, 135), kWhite);
    EXPECT_EQ(pixel(50, 107), kBlack);
    EXPECT_EQ(pixel(80, 162), kBlack) << "no cap was given";
}

TEST_F(StripTest, EachCapSitsBeyondItsEndAtItsOwnShape) {
    Strip* strip = add(Strip::create());
    strip->setPictures(plain(10, 10, kRed), plain(20, 10, kBlue), plain(5, 10, kGreen));
    strip->setWidth(20);
    strip->setPath({{100, 50}, {100, 150}});
    shoot();
    EXPECT_EQ(pixel(100, 100), kRed);
    EXPECT_EQ(countOf(kBlue), 20 * 40);
    EXPECT_EQ(pixel(95, 15), kBlue);
    EXPECT_EQ(countOf(kGreen), 20 * 10);
    EXPECT_EQ(pixel(105, 155), kGreen);
    EXPECT_EQ(pixel(100, 161), kBlack);
}

TEST_F(StripTest, APathOfOnePointOrRepeatedPointsDrawsNothingAndTakesNoCall) {
    Strip* strip = add(Strip::create());
    const SpriteFrame frame = rope();
    strip->setPictures(frame, frame, frame);
    strip->setWidth(10);
    strip->setPath({{50, 50}, {50, 50}});
    EXPECT_EQ(strip->path().size(), 1u);
    EXPECT_EQ(drawCalls(), 0);
    strip->setPath({{50, 50}, {50, 50}, {90, 50}});
    EXPECT_EQ(strip->path().size(), 2u);
    EXPECT_EQ(drawCalls(), 1);
}

}  // namespace
}  // namespace engine
