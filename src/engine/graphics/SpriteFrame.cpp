#include "engine/graphics/SpriteFrame.h"

#include <vector>

#include <glm/geometric.hpp>

#include "engine/graphics/Texture.h"

namespace engine {

SpriteFrame SpriteFrame::whole(std::shared_ptr<Texture> texture) {
    if (!texture) return {};
    const Size size = texture->size();
    return {.texture = std::move(texture), .size = size, .trimmed = {0, 0, size.width, size.height}};
}

Vec2 SpriteFrame::uvAt(Vec2 point) const {
    return uvBottomLeft + (uvTopRight - uvBottomLeft) * (point - trimmed.origin()) / trimmed.size().corner();
}

void SpriteFrame::cutCorners(const std::array<float, 4>& reach) {
    outlineCorners = 0;
    if (!texture) return;
    // In the texture's pixels, from the top left of `trimmed` and downwards, as the reaches are given.
    const Vec2 pixels = glm::abs(uvTopRight - uvBottomLeft) * Vec2(texture->pixelWidth(), texture->pixelHeight());
    if (pixels.x <= 1 || pixels.y <= 1) return;
    std::vector<Vec2> polygon{{0, 0}, {pixels.x, 0}, pixels, {0, pixels.y}};
    // Each corner keeps what lies at least its reach from it, across and down.
    const std::array<Vec2, 4> corners{Vec2(0, 0), Vec2(pixels.x, 0), pixels, Vec2(0, pixels.y)};
    const std::array<Vec2, 4> inwards{Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)};
    for (size_t corner = 0; corner < corners.size(); ++corner) {
        if (reach[corner] <= 0) continue;
        const auto beyond = [&](Vec2 point) {
            return glm::dot(point - corners[corner], inwards[corner]) - reach[corner];
        };
        std::vector<Vec2> kept;
        for (size_t index = 0; index < polygon.size(); ++index) {
            const Vec2 from = polygon[index], to = polygon[(index + 1) % polygon.size()];
            const float a = beyond(from), b = beyond(to);
            if (a >= 0) kept.push_back(from);
            if ((a > 0 && b < 0) || (a < 0 && b > 0)) kept.push_back(from + (to - from) * (a / (a - b)));
        }
        polygon = std::move(kept);
    }
    if (polygon.size() < 3 || polygon.size() > outline.size()) return;
    // Shares of `trimmed`, whose rows run upwards.
    for (size_t index = 0; index < polygon.size(); ++index) {
        const Vec2 point = polygon[polygon.size() - 1 - index];
        outline[index] = {point.x / pixels.x, 1 - point.y / pixels.y};
    }
    outlineCorners = static_cast<int>(polygon.size());
}

}  // namespace engine
