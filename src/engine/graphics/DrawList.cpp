#include "engine/graphics/DrawList.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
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

bool sameShape(const DrawList& before, const Mask& a, const DrawList& after, const Mask& b) {
    return a.alphaThreshold == b.alphaThreshold &&
           std::ranges::equal(a.shape, b.shape, [&](const Batch& x, const Batch& y) {
               return drawsAlike(x, y) && std::ranges::equal(verticesOf(before, x), verticesOf(after, y));
           });
}

bool sameMasks(const DrawList& before, const DrawList& after) {
    return std::ranges::equal(before.masks, after.masks, [&](const Mask& a, const Mask& b) {
        return a.parent == b.parent && a.inverted == b.inverted && sameShape(before, a, after, b);
    });
}

/// The pixels that a stencil shape may cover.
PixelBox shapeBounds(const DrawList& list, const Mask& mask, const PixelBox& whole) {
    PixelBox bounds;
    for (const Batch& batch : mask.shape) bounds = unite(bounds, boundsOf(verticesOf(list, batch), whole));
    return bounds;
}

/// For each mask of either list, by its index, the pixels where what it lets through may differ between the two:
/// where its own shape was or is, or where its parent's lets through differently; all of them when it came, went,
/// changed its parent or turned inside out.
std::vector<PixelBox> maskChanges(const DrawList& before, const DrawList& after, const PixelBox& whole) {
    const size_t count = std::max(before.masks.size(), after.masks.size());
    std::vector<PixelBox> changes(count);
    for (size_t index = 0; index < count; ++index) {
        if (index >= before.masks.size() || index >= after.masks.size()) {
            changes[index] = whole;
            continue;
        }
        const Mask &was = before.masks[index], &is = after.masks[index];
        // A parent comes before the masks that it holds.
        if (was.parent != is.parent || was.inverted != is.inverted || was.parent >= static_cast<int>(index)) {
            changes[index] = whole;
            continue;
        }
        if (!sameShape(before, was, after, is)) {
            changes[index] = unite(shapeBounds(before, was, whole), shapeBounds(after, is, whole));
        }
        if (is.parent != kNoMask) changes[index] = unite(changes[index], changes[static_cast<size_t>(is.parent)]);
    }
    return changes;
}

bool readsPasted(const Batch& batch) {
    return std::any_of(batch.textures.begin(), batch.textures.begin() + batch.textureCount,
                       [](const auto& texture) { return texture && texture->hasChangedRows(); });
}

/// Whether a stencil shape reads a texture pasted over since it was last drawn.
bool shapeReadsPastedTexture(const DrawList& list) {
    return std::ranges::any_of(list.masks,
                               [&](const Mask& mask) { return std::ranges::any_of(mask.shape, readsPasted); });
}

/// A triangle as it is painted: its corners, what it reads and where it is let through, whichever batch holds it.
struct Painted {
    const Vertex* corners = nullptr;
    const Texture* texture = nullptr;
    const ClipArea* clip = nullptr;
};

std::uint64_t mixed(std::uint64_t hash, std::uint64_t value) {
    return (hash ^ value) * 0x100000001b3ull;
}

/// Alike for triangles that paint alike, and in all likelihood different for any others.
std::uint64_t hashOf(const Painted& triangle) {
    std::uint64_t hash = mixed(0xcbf29ce484222325ull, reinterpret_cast<std::uintptr_t>(triangle.texture));
    for (int corner = 0; corner < kCorners; ++corner) {
        const Vertex& v = triangle.corners[corner];
        for (const float value : {v.x, v.y, v.u, v.v}) hash = mixed(hash, std::bit_cast<std::uint32_t>(value));
        hash = mixed(hash, std::bit_cast<std::uint32_t>(v.color));
    }
    return hash;
}

/// Every whole triangle of `list` in the order that it is painted, from its batch `firstBatch` on.
std::vector<Painted> paintOrder(const DrawList& list, size_t firstBatch) {
    std::vector<Painted> order;
    order.reserve(list.vertices.size() / kCorners);
    for (const Batch& batch : std::span(list.batches).subspan(firstBatch)) {
        const std::span<const Vertex> vertices = verticesOf(list, batch);
        for (size_t first = 0; first + kCorners <= vertices.size(); first += kCorners) {
            Painted triangle{.corners = &vertices[first], .clip = &batch.clip};
            for (int slot = 0; slot < batch.textureCount; ++slot) {
                if (triangle.corners[0].source[slot] != 0) triangle.texture = batch.textures[slot].get();
            }
            order.push_back(triangle);
        }
    }
    return order;
}

/// Whether two triangles paint alike: the same corners, reading the same picture, let through alike. The slot that a
/// batch gives the picture does not matter.
bool paintsAlike(const Painted& a, const Painted& b) {
    if (a.texture != b.texture || !(*a.clip == *b.clip)) return false;
    for (int corner = 0; corner < kCorners; ++corner) {
        const Vertex &x = a.corners[corner], &y = b.corners[corner];
        if (x.x != y.x || x.y != y.y || x.u != y.u || x.v != y.v ||
            std::bit_cast<std::uint32_t>(x.color) != std::bit_cast<std::uint32_t>(y.color)) {
            return false;
        }
    }
    return true;
}

/// The triangles of a run from `from` on, with their hashes, for finding the next triangle like a given one. Only
/// the part of a list that changed is hashed: what the two lists begin and end with alike is found without.
class Occurrences {
public:
    Occurrences(std::span<const Painted> run, size_t from, size_t to) : m_run(run), m_from(from) {
        m_hashes.reserve(to - from);
        m_places.reserve(to - from);
        for (size_t index = from; index < to; ++index) {
            m_hashes.push_back(hashOf(run[index]));
            m_places.push_back({m_hashes.back(), index});
        }
        std::ranges::sort(m_places);
    }

    std::uint64_t hash(size_t index) const { return m_hashes[index - m_from]; }

    /// The first triangle after `after` that paints as `like`, whose hash is `hash`, does, or none.
    std::optional<size_t> next(const Painted& like, std::uint64_t hash, size_t after) const {
        auto place = std::ranges::upper_bound(m_places, std::pair{hash, after});
        for (; place != m_places.end() && place->first == hash; ++place) {
            if (paintsAlike(m_run[place->second], like)) return place->second;
        }
        return std::nullopt;
    }

private:
    std::span<const Painted> m_run;
    size_t m_from = 0;
    std::vector<std::uint64_t> m_hashes;
    std::vector<std::pair<std::uint64_t, size_t>> m_places;
};

/// Pairs the triangles painted before and after, alike with alike and in their order, and hands `unpaired` each one
/// that has no partner: where it was, or where it is. A pixel that no unpaired triangle touches sees the same
/// triangles in the same order, so it keeps its colour. Thus triangles that came, went, or moved into another batch
/// cost their own boxes, and not those of every triangle painted after them.
template <class Unpaired>
void pairTriangles(std::span<const Painted> old, std::span<const Painted> now, const Unpaired& unpaired) {
    size_t head = 0;
    while (head < old.size() && head < now.size() && paintsAlike(old[head], now[head])) ++head;
    size_t tail = 0;
    while (head + tail < old.size() && head + tail < now.size() &&
           paintsAlike(old[old.size() - 1 - tail], now[now.size() - 1 - tail])) {
        ++tail;
    }
    const size_t oldEnd = old.size() - tail, newEnd = now.size() - tail;
    if (head == oldEnd || head == newEnd) {
        for (size_t i = head; i < oldEnd; ++i) unpaired(&old[i], nullptr);
        for (size_t j = head; j < newEnd; ++j) unpaired(nullptr, &now[j]);
        return;
    }
    const Occurrences inOld(old, head, oldEnd), inNew(now, head, newEnd);
    size_t i = head, j = head;
    while (i < oldEnd && j < newEnd) {
        const std::uint64_t oldHash = inOld.hash(i), newHash = inNew.hash(j);
        if (oldHash == newHash && paintsAlike(old[i], now[j])) {
            ++i, ++j;
            continue;
        }
        const std::optional<size_t> cameUntil = inNew.next(old[i], oldHash, j);
        const std::optional<size_t> wentUntil = inOld.next(now[j], newHash, i);
        // A triangle found on one side only has no partner: it alone is passed over. Skipping to where the other
        // is found again, maybe far on as a copy of it, would count every triangle between for changed.
        if (!cameUntil || !wentUntil) {
            if (!cameUntil) unpaired(&old[i++], nullptr);
            if (!wentUntil) unpaired(nullptr, &now[j++]);
            continue;
        }
        // Both are found again: the two pick up where they do so nearest, past the triangles that came, or past
        // those that went.
        if (*cameUntil - j <= *wentUntil - i) {
            for (; j < *cameUntil; ++j) unpaired(nullptr, &now[j]);
        } else {
            for (; i < *wentUntil; ++i) unpaired(&old[i], nullptr);
        }
    }
    for (; i < oldEnd; ++i) unpaired(&old[i], nullptr);
    for (; j < newEnd; ++j) unpaired(nullptr, &now[j]);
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
        shapeReadsPastedTexture(after)) {
        return whole.empty() ? std::vector<PixelBox>{} : std::vector{whole};
    }
    std::vector<PixelBox> changed;
    const auto note = [&](const PixelBox& was, const PixelBox& is) {
        addBox(changed, was.intersection(whole), kMostGathered);
        addBox(changed, is.intersection(whole), kMostGathered);
    };
    // A batch under a mask that changed may change where the mask lets it through differently, though its own
    // triangles stay.
    if (!sameMasks(before, after)) {
        const std::vector<PixelBox> masked = maskChanges(before, after, whole);
        const auto noteMasked = [&](const DrawList& list) {
            for (const Batch& batch : list.batches) {
                if (batch.clip.mask == kNoMask) continue;
                const PixelBox& where = masked[static_cast<size_t>(batch.clip.mask)];
                if (where.empty()) continue;
                note(boundsOf(verticesOf(list, batch), batch.clip.box).intersection(where), {});
            }
        };
        noteMasked(before);
        noteMasked(after);
    }
    const auto boundsOfOne = [](const Painted* triangle) {
        return triangle ? boundsOf(std::span(triangle->corners, kCorners), triangle->clip->box) : PixelBox{};
    };
    // The batches that both begin with, vertex for vertex, paint alike throughout, as a kept backdrop's do while a
    // finger moves over it: they are passed over whole, and not triangle by triangle.
    size_t same = 0;
    for (; same < before.batches.size() && same < after.batches.size(); ++same) {
        const Batch &was = before.batches[same], &is = after.batches[same];
        if (!drawsAlike(was, is) || was.firstVertex != is.firstVertex || was.vertexCount != is.vertexCount ||
            !std::ranges::equal(verticesOf(before, was), verticesOf(after, is))) {
            break;
        }
    }
    // A triangle that reads a texture pasted over since, as a glyph page that a new letter was added to, may show
    // other pixels where it is, though it stays.
    for (const Batch& batch : after.batches) {
        if (!readsPasted(batch)) continue;
        const std::span<const Vertex> vertices = verticesOf(after, batch);
        for (size_t first = 0; first + kCorners <= vertices.size(); first += kCorners) {
            bool reads = false;
            for (int slot = 0; slot < batch.textureCount; ++slot) {
                reads |= vertices[first].source[slot] != 0 && batch.textures[slot]->hasChangedRows();
            }
            if (reads) note(boundsOf(vertices.subspan(first, kCorners), batch.clip.box), {});
        }
    }
    const std::vector<Painted> was = paintOrder(before, same), is = paintOrder(after, same);
    pairTriangles(was, is,
                  [&](const Painted* gone, const Painted* came) { note(boundsOfOne(gone), boundsOfOne(came)); });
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
