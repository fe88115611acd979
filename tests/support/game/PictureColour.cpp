#include "support/game/PictureColour.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture.h"

Color pictureColour(const std::string& name, Vec2 share) {
    const engine::SpriteFrame frame = engine::spriteFrames().get(name);
    EXPECT_TRUE(frame) << name;
    if (!frame) return {};
    const Vec2 uv = frame.uvAt(Vec2(frame.size.width * share.x, frame.size.height * share.y));
    const engine::Texture& texture = *frame.texture;
    const int column = std::clamp(static_cast<int>(uv.x * texture.pixelWidth()), 0, texture.pixelWidth() - 1);
    const int row = std::clamp(static_cast<int>(uv.y * texture.pixelHeight()), 0, texture.pixelHeight() - 1);
    Color found;
    const engine::Texture::Band take = [&](int first, int count, const Color* pixels) {
        if (row >= first && row < first + count) found = pixels[(row - first) * texture.pixelWidth() + column];
    };
    if (texture.holdsPixels()) {
        texture.heldRows({row, row + 1}, take);
    } else {
        EXPECT_TRUE(texture.decode(take)) << name;
    }
    if (found.a == 0) return found;
    const auto straight = [&](std::uint8_t channel) {
        return static_cast<std::uint8_t>(std::lround(255.0 * channel / found.a));
    };
    return Color::rgb(straight(found.r), straight(found.g), straight(found.b), found.a);
}

std::vector<Vec2> inkOf(const engine::Sprite& sprite, int grid, int alpha) {
    std::vector<Vec2> ink;
    const Size size = sprite.size();
    for (int column = 0; column < grid; ++column) {
        for (int row = 0; row < grid; ++row) {
            const Vec2 share{(column + 0.5f) / grid, (row + 0.5f) / grid};
            if (pictureColour(sprite.picture(), share).a >= alpha) {
                ink.push_back(sprite.toWorld({share.x * size.width, share.y * size.height}));
            }
        }
    }
    return ink;
}

Color over(Color top, Color ground) {
    const float alpha = top.a / 255.0f;
    const auto mix = [&](std::uint8_t up, std::uint8_t down) {
        return static_cast<std::uint8_t>(std::lround(up * alpha + down * (1 - alpha)));
    };
    return Color::rgb(mix(top.r, ground.r), mix(top.g, ground.g), mix(top.b, ground.b));
}
