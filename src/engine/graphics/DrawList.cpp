#include "engine/graphics/DrawList.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <tuple>

#include "engine/graphics/Texture.h"

namespace engine {
namespace {

/// One more pass of painting costs about as much as this many pixels.
constexpr long kPassPixels = 64 * 64;
/// Past this many boxes, they are joined at once, so that many scattered changes cost little to gather.
constexpr size_t kMostGathered = 64;

long areaOf(const PixelBox& box) {
    return box.empty() ? 0 : static_cast<long>(box.width()) * box.height();
}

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

/// How far ahead a run of triangles is searched for one that came or went in its middle.
constexpr size_t kLookAhead = 32;

/// Pairs the triangles of a batch before and after, alike with alike and in their order, and hands `unpaired` each
/// triangle that has no partner: where it was, where it is, or both. The pixels that no unpaired triangle touches see
/// the same triangles in the same order, so they keep their colour. Triangles that came or went in the middle thus
/// cost their own box, and not that of every triangle after them, even where others moved as well.
template <class Unpaired>
void pairTriangles(std::span<const Vertex> old, std::span<const Vertex> now, const Unpaired& unpaired) {
    const size_t olds = old.size() / kCorners, nows = now.size() / kCorners;
    const auto oldOne = [&](size_t i) { return old.subspan(i * kCorners, kCorners); };
    const auto newOne = [&](size_t j) { return now.subspan(j * kCorners, kCorners); };
    const auto alike = [&](size_t i, size_t j) { return std::ranges::equal(oldOne(i), newOne(j)); };
    // Those alike at both ends first, so that a long run that came or went costs nothing beyond itself.
    size_t head = 0;
    while (head < olds && head < nows && alike(head, head)) ++head;
    size_t tail = 0;
    while (head + tail < olds && head + tail < nows && alike(olds - 1 - tail, nows - 1 - tail)) ++tail;
    const size_t oldEnd = olds - tail, newEnd = nows - tail;
    // As many triangles as came, or went, between the ends: one run of them is found however long it is.
    const size_t surplus = std::max(oldEnd, newEnd) - std::min(oldEnd, newEnd);
    size_t i = head, j = head;
    while (i < oldEnd && j < newEnd) {
        if (alike(i, j)) {
            ++i, ++j;
            continue;
        }
        const auto came = [&](size_t k) { return j + k < newEnd && alike(i, j + k); };
        const auto went = [&](size_t k) { return i + k < oldEnd && alike(i + k, j); };
        size_t skipNew = 0, skipOld = 0;
        for (size_t k = 1; k <= kLookAhead && !skipNew && !skipOld; ++k) {
            if (came(k))
                skipNew = k;
            else if (went(k))
                skipOld = k;
        }
        if (!skipNew && !skipOld && surplus > kLookAhead) {
            if (newEnd > oldEnd && came(surplus)) skipNew = surplus;
            if (oldEnd > newEnd && went(surplus)) skipOld = surplus;
        }
        if (!skipNew && !skipOld) {
            unpaired(oldOne(i++), newOne(j++));
            continue;
        }
        for (; skipNew > 0; --skipNew) unpaired({}, newOne(j++));
        for (; skipOld > 0; --skipOld) unpaired(oldOne(i++), {});
    }
    for (; i < oldEnd; ++i) unpaired(oldOne(i), {});
    for (; j < newEnd; ++j) unpaired({}, newOne(j));
    // The corners of a triangle cut short.
    unpaired(old.subspan(olds * kCorners), now.subspan(nows * kCorners));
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

std::vector<PixelBox> changedAreas(const DrawList& before, const DrawList& after) {
    const PixelBox whole{0, 0, after.width, after.height};
    if (before.width != after.width || before.height != after.height || before.background != after.background ||
        !sameMasks(before, after) || readsPastedTexture(after)) {
        return whole.empty() ? std::vector<PixelBox>{} : std::vector{whole};
    }
    std::vector<PixelBox> changed;
    const auto note = [&](const PixelBox& was, const PixelBox& is) {
        addBox(changed, was.intersection(whole), kMostGathered);
        addBox(changed, is.intersection(whole), kMostGathered);
    };
    const auto compare = [&](const Batch& was, const Batch& is) {
        const std::span<const Vertex> old = verticesOf(before, was);
        const std::span<const Vertex> now = verticesOf(after, is);
        if (!drawsAlike(was, is)) return note(boundsOf(old, was.clip.box), boundsOf(now, is.clip.box));
        pairTriangles(old, now, [&](std::span<const Vertex> gone, std::span<const Vertex> came) {
            note(boundsOf(gone, was.clip.box), boundsOf(came, is.clip.box));
        });
    };
    const std::vector<Batch>& was = before.batches;
    const std::vector<Batch>& is = after.batches;
    if (was.size() == is.size()) {
        for (size_t index = 0; index < is.size(); ++index) compare(was[index], is[index]);
    } else {
        // A batch that came or went: those alike at both ends are compared, and those between drew or draw anew.
        const size_t shortest = std::min(was.size(), is.size());
        size_t head = 0;
        while (head < shortest && drawsAlike(was[head], is[head])) ++head;
        size_t tail = 0;
        while (tail < shortest - head && drawsAlike(was[was.size() - 1 - tail], is[is.size() - 1 - tail])) ++tail;
        for (size_t index = 0; index < head; ++index) compare(was[index], is[index]);
        for (size_t index = 1; index <= tail; ++index) compare(was[was.size() - index], is[is.size() - index]);
        for (size_t index = head; index + tail < was.size(); ++index) {
            note(boundsOf(verticesOf(before, was[index]), was[index].clip.box), {});
        }
        for (size_t index = head; index + tail < is.size(); ++index) {
            note({}, boundsOf(verticesOf(after, is[index]), is[index].clip.box));
        }
    }
    std::vector<PixelBox> joined;
    for (const PixelBox& box : changed) addBox(joined, box);
    return joined;
}

PixelBox changedArea(const DrawList& before, const DrawList& after) {
    PixelBox all;
    for (const PixelBox& box : changedAreas(before, after)) all = unite(all, box);
    return all;
}

void addBox(std::vector<PixelBox>& boxes, const PixelBox& box, int most) {
    if (box.empty()) return;
    // Whatever the new box is worth joining with is joined, and the result tried again against the rest.
    PixelBox growing = box;
    for (bool joinedOne = true; joinedOne;) {
        joinedOne = false;
        for (size_t i = 0; i < boxes.size(); ++i) {
            const PixelBox both = unite(boxes[i], growing);
            if (areaOf(both) <= areaOf(boxes[i]) + areaOf(growing) + kPassPixels) {
                growing = both;
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(i));
                joinedOne = true;
                break;
            }
        }
    }
    boxes.push_back(growing);
    // Too many: join the pair that wastes the fewest pixels, until few enough remain.
    while (boxes.size() > static_cast<size_t>(std::max(most, 1))) {
        size_t bestA = 0, bestB = 1;
        long leastWaste = std::numeric_limits<long>::max();
        for (size_t a = 0; a < boxes.size(); ++a) {
            for (size_t b = a + 1; b < boxes.size(); ++b) {
                const long waste = areaOf(unite(boxes[a], boxes[b])) - areaOf(boxes[a]) - areaOf(boxes[b]);
                if (waste < leastWaste) std::tie(leastWaste, bestA, bestB) = std::tuple(waste, a, b);
            }
        }
        boxes[bestA] = unite(boxes[bestA], boxes[bestB]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bestB));
    }
}

std::optional<std::vector<PixelBox>> DamageHistory::paint(const std::vector<PixelBox>& changes, int age) {
    // Only a frame painted since the picture was lost can be built on.
    const bool known = age >= 1 && age <= static_cast<int>(m_frames.size());
    std::optional<std::vector<PixelBox>> needed;
    if (known) {
        needed.emplace();
        for (const PixelBox& box : changes) addBox(*needed, box);
        for (int back = 1; back < age; ++back) {
            for (const PixelBox& box : m_frames[m_frames.size() - back]) addBox(*needed, box);
        }
    }
    m_frames.push_back(changes);
    if (m_frames.size() > kFramesKept) m_frames.erase(m_frames.begin());
    return needed;
}

}  // namespace engine
