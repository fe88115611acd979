#include "engine/graphics/DrawList.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/graphics/Texture.h"

namespace engine {
namespace {

/// Filtering and rounding may reach a pixel beyond the corners.
constexpr int kMargin = 1;
constexpr int kCorners = 3;

PixelBox unite(const PixelBox& a, const PixelBox& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right), std::max(a.top, b.top)};
}

/// The pixels that the triangles of `vertices` may touch, within `clip`.
PixelBox boundsOf(std::span<const Vertex> vertices, const PixelBox& clip) {
    if (vertices.empty()) return {};
    float left = vertices[0].x, right = left, bottom = vertices[0].y, top = bottom;
    for (const Vertex& vertex : vertices) {
        if (std::isnan(vertex.x) || std::isnan(vertex.y)) return clip;
        left = std::min(left, vertex.x);
        right = std::max(right, vertex.x);
        bottom = std::min(bottom, vertex.y);
        top = std::max(top, vertex.y);
    }
    // Keeps a far corner from overflowing an int.
    const auto within = [](float value, int low, int high) {
        return static_cast<int>(std::clamp(value, static_cast<float>(low), static_cast<float>(high)));
    };
    return {within(std::floor(left) - kMargin, clip.left, clip.right),
            within(std::floor(bottom) - kMargin, clip.bottom, clip.top),
            within(std::ceil(right) + kMargin, clip.left, clip.right),
            within(std::ceil(top) + kMargin, clip.bottom, clip.top)};
}

std::span<const Vertex> verticesOf(const DrawList& list, const Batch& batch) {
    return std::span(list.vertices).subspan(batch.firstVertex, batch.vertexCount);
}

bool drawsAlike(const Batch& a, const Batch& b) {
    return a.textures == b.textures && a.textureCount == b.textureCount && a.clip == b.clip;
}

bool sameMasks(const DrawList& before, const DrawList& after) {
    return std::ranges::equal(before.masks, after.masks, [&](const Mask& a, const Mask& b) {
        return a.parent == b.parent && a.inverted == b.inverted && a.alphaThreshold == b.alphaThreshold &&
               std::ranges::equal(a.shape, b.shape, [&](const Batch& x, const Batch& y) {
                   return drawsAlike(x, y) && std::ranges::equal(verticesOf(before, x), verticesOf(after, y));
               });
    });
}

bool readsPastedTexture(const DrawList& list) {
    const auto pasted = [](const Batch& batch) {
        return std::any_of(batch.textures.begin(), batch.textures.begin() + batch.textureCount,
                           [](const auto& texture) { return texture && texture->hasChangedRows(); });
    };
    return std::ranges::any_of(list.batches, pasted) ||
           std::ranges::any_of(list.masks, [&](const Mask& mask) { return std::ranges::any_of(mask.shape, pasted); });
}

}  // namespace

PixelBox PixelBox::intersection(const PixelBox& other) const {
    return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
            std::min(top, other.top)};
}

int DrawList::drawCalls() const {
    size_t calls = batches.size();
    int stencilled = kNoMask;
    for (const Batch& batch : batches) {
        if (batch.clip.mask == kNoMask || batch.clip.mask == stencilled) continue;
        stencilled = batch.clip.mask;
        for (int mask = stencilled; mask != kNoMask; mask = masks[mask].parent) calls += masks[mask].shape.size();
    }
    return static_cast<int>(calls);
}

PixelBox changedArea(const DrawList& before, const DrawList& after) {
    const PixelBox whole{0, 0, after.width, after.height};
    if (before.width != after.width || before.height != after.height || before.background != after.background ||
        before.batches.size() != after.batches.size() || !sameMasks(before, after) || readsPastedTexture(after)) {
        return whole;
    }
    PixelBox changed;
    for (size_t index = 0; index < after.batches.size(); ++index) {
        const Batch& was = before.batches[index];
        const Batch& is = after.batches[index];
        const std::span<const Vertex> old = verticesOf(before, was);
        const std::span<const Vertex> now = verticesOf(after, is);
        if (!drawsAlike(was, is) || old.size() != now.size()) {
            changed = unite(changed, unite(boundsOf(old, was.clip.box), boundsOf(now, is.clip.box)));
            continue;
        }
        for (size_t first = 0; first < now.size(); first += kCorners) {
            const size_t count = std::min<size_t>(kCorners, now.size() - first);
            const auto oldCorners = old.subspan(first, count);
            const auto newCorners = now.subspan(first, count);
            if (std::ranges::equal(oldCorners, newCorners)) continue;
            changed = unite(changed, unite(boundsOf(oldCorners, was.clip.box), boundsOf(newCorners, is.clip.box)));
        }
    }
    return changed.intersection(whole);
}

}  // namespace engine
