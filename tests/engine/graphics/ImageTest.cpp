/*
 * Checks how `Image` turns straight colours into premultiplied ones and back, first on single
 * pixels with known answers, then on a small picture. The last test takes `premultiply` and
 * `unpremultiply`, together with `flipVertically`, as the measure for `takeDrawnPixels`, which
 * does the same work in one pass.
 */
#include <algorithm>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/graphics/Image.h"

namespace engine {
namespace {

// One test reads the pair from left to right, the other from right to left.
struct AlphaCase {
    Color straight;
    Color premultiplied;
};

// Takes the operation as a member pointer, so both directions share this one-pixel picture.
Color once(Color pixel, void (Image::*operation)()) {
    Image image(1, 1, pixel);
    (image.*operation)();
    return image.at(0, 0);
}

TEST(ImageTest, PremultiplyingRoundsEachChannelToTheNearestAndLeavesOpaquePixelsAlone) {
    // 127 at alpha 128 is 63.75 and becomes 64, while 100 is 50.2 and becomes 50. Alpha 0 wipes
    // the colour.
    const AlphaCase cases[] = {
        {Color::rgb(200, 100, 50, 128), Color::rgb(100, 50, 25, 128)},
        {Color::rgb(255, 128, 127, 128), Color::rgb(128, 64, 64, 128)},
        {Color::rgb(255, 1, 2, 1), Color::rgb(1, 0, 0, 1)},
        {Color::rgb(10, 20, 30, 0), Color::rgb(0, 0, 0, 0)},
        {Color::rgb(10, 20, 30, 255), Color::rgb(10, 20, 30, 255)},
        {Color::rgb(255, 255, 255, 254), Color::rgb(254, 254, 254, 254)},
    };
    for (const AlphaCase& test : cases) {
        EXPECT_EQ(once(test.straight, &Image::premultiply), test.premultiplied)
            << int(test.straight.r) << " " << int(test.straight.g) << " " << int(test.straight.b) << " at "
            << int(test.straight.a);
    }
}

TEST(ImageTest, UnpremultiplyingRoundsDownClampsAndLeavesClearAndOpaquePixelsAlone) {
    // 50 at alpha 128 is 99.6 and becomes 99; 3 at alpha 2 would be 382 and stops at 255. Alpha 0,
    // by which nothing can be divided, keeps its colour.
    const AlphaCase cases[] = {
        {Color::rgb(199, 99, 49, 128), Color::rgb(100, 50, 25, 128)},
        {Color::rgb(255, 127, 0, 2), Color::rgb(3, 1, 0, 2)},
        {Color::rgb(255, 255, 0, 1), Color::rgb(1, 200, 0, 1)},
        {Color::rgb(10, 20, 30, 0), Color::rgb(10, 20, 30, 0)},
        {Color::rgb(10, 20, 30, 255), Color::rgb(10, 20, 30, 255)},
    };
    for (const AlphaCase& test : cases) {
        EXPECT_EQ(once(test.premultiplied, &Image::unpremultiply), test.straight)
            << int(test.premultiplied.r) << " " << int(test.premultiplied.g) << " " << int(test.premultiplied.b)
            << " at " << int(test.premultiplied.a);
    }
}

TEST(ImageTest, EachPixelOfAPictureTurnsByItsOwnAlpha) {
    Image image(3, 2, Color::rgb(255, 255, 255, 255));
    // Alphas 51 and 204 are a fifth and four fifths of 255, so these colours divide exactly (100
    // to 20, 100 to 80) and come back unchanged.
    image.at(1, 0) = Color::rgb(255, 0, 100, 51);
    image.at(2, 1) = Color::rgb(100, 255, 0, 204);
    image.premultiply();
    EXPECT_EQ(image.at(0, 0), Color::rgb(255, 255, 255, 255));
    EXPECT_EQ(image.at(1, 0), Color::rgb(51, 0, 20, 51));
    EXPECT_EQ(image.at(2, 1), Color::rgb(80, 204, 0, 204));
    image.unpremultiply();
    EXPECT_EQ(image.at(1, 0), Color::rgb(255, 0, 100, 51));
    EXPECT_EQ(image.at(2, 1), Color::rgb(100, 255, 0, 204));
}

/// Every premultiplied value of every alpha, and some that exceed their alpha, one pixel each, rows from the bottom.
Image everyDrawnPixel() {
    // One row more than there are alphas makes the height odd, so the flip has a middle row that
    // stays in place.
    Image image(256, 257);
    for (int alpha = 0; alpha < 256; ++alpha) {
        for (int value = 0; value < 256; ++value) {
            image.at(value, alpha) = Color::rgb(value, 255 - value, value / 2, alpha);
        }
    }
    return image;
}

/// Three by three, so that pixels pair across rows and one is left over: clear, opaque and between, side by side.
Image oddDrawnPixels() {
    Image image(3, 3);
    const Color pixels[] = {Color::rgb(0, 0, 0, 0),       Color::rgb(9, 8, 7, 255),    Color::rgb(40, 30, 20, 60),
                            Color::rgb(5, 5, 5, 0),       Color::rgb(90, 1, 120, 128), Color::rgb(255, 255, 255, 255),
                            Color::rgb(200, 100, 0, 201), Color::rgb(3, 2, 1, 0),      Color::rgb(1, 1, 1, 1)};
    std::copy(std::begin(pixels), std::end(pixels), image.pixels().begin());
    return image;
}

TEST(ImageTest, DrawnPixelsTurnInOnePassAsTheyDoFlippedAndUnpremultipliedAndPremultipliedAgain) {
    for (Image (*drawn)() : {everyDrawnPixel, oddDrawnPixels}) {
        Image steps = drawn();
        steps.flipVertically();
        steps.unpremultiply();
        Image straight = drawn();
        straight.takeDrawnPixels(Image::Alpha::Straight);
        EXPECT_TRUE(straight.pixels() == steps.pixels()) << straight.width() << " wide";
        // Goes on from the straight pixels, so a value above its alpha does not return: 200 at
        // alpha 100 was clamped to 255 and now becomes 100.
        steps.premultiply();
        Image premultiplied = drawn();
        premultiplied.takeDrawnPixels(Image::Alpha::Premultiplied);
        EXPECT_TRUE(premultiplied.pixels() == steps.pixels()) << premultiplied.width() << " wide";
    }
}

}  // namespace
}  // namespace engine
