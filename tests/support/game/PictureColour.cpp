/*
 * Reads colours out of loaded pictures and compares rendered images, so that tests can check what
 * is drawn. Points given as shares of a picture are turned into texels, collected as bands of rows
 * arrive and then changed from premultiplied to straight alpha. The search for a sprite's visible
 * points uses the same sampling, then maps the points that pass to world positions.
 */
#include "support/game/PictureColour.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ranges>

#include <gtest/gtest.h>

#include "engine/graphics/Image.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture.h"

Color pictureColour(const std::string& name, Vec2 share) {
    return pictureColours(name, {share}).front();
}

std::vector<Color> pictureColours(const std::string& name, const std::vector<Vec2>& shares) {
    // Results keep the order of the shares, and a missing frame gives default colours, one per
    // share, so front() on a single share still has an element.
    std::vector<Color> found(shares.size());
    const engine::SpriteFrame frame = engine::spriteFrames().get(name);
    EXPECT_TRUE(frame) << name;
    if (!frame || shares.empty()) return found;
    const engine::Texture& texture = *frame.texture;
    struct Texel {
        int row = 0;
        int column = 0;
    };
    std::vector<Texel> texels;
    for (const Vec2& share : shares) {
        const Vec2 uv = frame.uvAt(Vec2(frame.size.width * share.x, frame.size.height * share.y));
        // A coordinate of 1.0 falls one past the end: with 64 rows it gives 64, which the clamp
        // brings back to 63.
        texels.push_back({std::clamp(static_cast<int>(uv.y * texture.pixelHeight()), 0, texture.pixelHeight() - 1),
                          std::clamp(static_cast<int>(uv.x * texture.pixelWidth()), 0, texture.pixelWidth() - 1)});
    }
    // A band's pixels start at its own first row, so the row is made relative: with a width of 100
    // and a band from row 32, the texel at row 35, column 7 is pixel 307.
    const engine::Texture::Band take = [&](int first, int count, const Color* pixels) {
        for (std::size_t each = 0; each < texels.size(); ++each) {
            const Texel texel = texels[each];
            if (texel.row >= first && texel.row < first + count) {
                found[each] = pixels[(texel.row - first) * texture.pixelWidth() + texel.column];
            }
        }
    };
    if (texture.holdsPixels()) {
        texture.heldRows({0, texture.pixelHeight()}, take);
    } else {
        EXPECT_TRUE(texture.decode(take)) << name;
    }
    // Divides the alpha back out: a stored 64 at alpha 128 becomes 128. Fully transparent texels
    // are skipped, as they would divide by zero.
    for (Color& colour : found) {
        if (colour.a == 0) continue;
        const auto straight = [&](std::uint8_t channel) {
            return static_cast<std::uint8_t>(std::lround(255.0 * channel / colour.a));
        };
        colour = Color::rgb(straight(colour.r), straight(colour.g), straight(colour.b), colour.a);
    }
    return found;
}

std::vector<Vec2> inkOf(const engine::Sprite& sprite, int grid, int alpha) {
    std::vector<Vec2> shares;
    for (int column = 0; column < grid; ++column) {
        // Samples lie at cell centres, so a grid of 16 starts at 0.03125 and never touches the
        // picture's edges.
        for (int row = 0; row < grid; ++row) shares.push_back({(column + 0.5f) / grid, (row + 0.5f) / grid});
    }
    const std::vector<Color> colours = pictureColours(sprite.picture(), shares);
    std::vector<Vec2> ink;
    const Size size = sprite.size();
    for (std::size_t each = 0; each < shares.size(); ++each) {
        if (colours[each].a >= alpha) {
            ink.push_back(sprite.toWorld({shares[each].x * size.width, shares[each].y * size.height}));
        }
    }
    return ink;
}

Color over(Color top, Color ground) {
    const float alpha = top.a / 255.0f;
    const auto mix = [&](std::uint8_t up, std::uint8_t down) {
        // For example, 200 at alpha 51 over 100 gives 40 + 80 = 120.
        return static_cast<std::uint8_t>(std::lround(up * alpha + down * (1 - alpha)));
    };
    return Color::rgb(mix(top.r, ground.r), mix(top.g, ground.g), mix(top.b, ground.b));
}

long pixelsApart(const engine::Image& a, const engine::Image& b, int by) {
    long apart = 0;
    for (std::size_t i = 0; i < a.pixels().size(); ++i) {
        const Color p = a.pixels()[i], q = b.pixels()[i];
        // The limit itself still counts as equal, and alpha is not compared. The loop runs over
        // the pixels of `a`, so `b` must have as many.
        apart += std::abs(p.r - q.r) > by || std::abs(p.g - q.g) > by || std::abs(p.b - q.b) > by ? 1 : 0;
    }
    return apart;
}

long pixelsChanged(const engine::Image& a, const engine::Image& b) {
    return std::ranges::count_if(std::views::iota(std::size_t{0}, a.pixels().size()),
                                 [&](std::size_t i) { return a.pixels()[i] != b.pixels()[i]; });
}
