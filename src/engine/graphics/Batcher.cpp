/*
 * Sorts primitives into few draw calls without changing what overlaps what, then lays their
 * vertices out batch by batch. A coarse grid over the target remembers the highest batch that
 * touches each cell; a primitive may join that batch or a later one, whichever costs the fewest
 * extra texture reads, or open a new one. pack first places everything and counts vertices, then
 * turns the counts into offsets and copies. Placements of an unchanged backdrop are reused from
 * the previous call. Parts of stencil shapes skip the grid and go to their mask's own batches,
 * behind all other vertices.
 */
#include "engine/graphics/Batcher.h"

#include <algorithm>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/graphics/Texture.h"

namespace engine {
namespace {

constexpr int kGridRows = 96;
/// A draw call is saved when that costs fewer extra texture reads than this share of the target has pixels.
constexpr double kCallCostInTargets = 0.08;
constexpr int kNoSlot = -1;

// Widened before multiplying, so that large boxes do not overflow an int.
std::int64_t pixelsOf(const Primitive& primitive) {
    return std::int64_t{primitive.bounds.width()} * primitive.bounds.height();
}

int slotOf(const Batch& batch, const Texture* texture) {
    for (int slot = 0; slot < batch.textureCount; ++slot) {
        if (batch.textures[slot].get() == texture) return slot;
    }
    return kNoSlot;
}

/// The largest of `count` cells and `largest`, eight cells at a step where the processor can.
std::int16_t largestIn(const std::int16_t* cells, int count, std::int16_t largest) {
    int index = 0;
#if defined(__SSE2__)
    // Each lane starts from the largest value so far, so the result never falls below it. With 11
    // cells, one step takes eight and the plain loop takes the other three.
    __m128i wide = _mm_set1_epi16(largest);
    for (; index + 8 <= count; index += 8) {
        wide = _mm_max_epi16(wide, _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells + index)));
    }
    alignas(16) std::int16_t lanes[8];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), wide);
    largest = *std::max_element(std::begin(lanes), std::end(lanes));
#endif
    for (; index < count; ++index) largest = std::max(largest, cells[index]);
    return largest;
}

void fillCells(std::int16_t* cells, int count, std::int16_t value) {
    int index = 0;
#if defined(__SSE2__)
    const __m128i wide = _mm_set1_epi16(value);
    for (; index + 8 <= count; index += 8) _mm_storeu_si128(reinterpret_cast<__m128i*>(cells + index), wide);
#endif
    for (; index < count; ++index) cells[index] = value;
}

/// The slot of `texture` in `batch`, which gains it when needed.
int bind(Batch& batch, Texture* texture) {
    if (!texture) return kNoSlot;
    if (const int slot = slotOf(batch, texture); slot != kNoSlot) return slot;
    batch.textures[batch.textureCount] = texture->shared_from_this();
    return batch.textureCount++;
}

// Overwrites each vertex's source with 255 at the slot of its texture and zero elsewhere; without
// a texture all of it stays zero.
void copyVertices(std::span<const Vertex> from, int slot, Vertex* to) {
    decltype(Vertex::source) source{};
    if (slot != kNoSlot) source[slot] = 255;
    for (const Vertex& vertex : from) {
        *to = vertex;
        (to++)->source = source;
    }
}

void appendToShape(const Primitive& primitive, std::span<const Vertex> own, DrawList& list) {
    std::vector<Batch>& shape = list.masks[primitive.shapeOf].shape;
    const int first = static_cast<int>(list.vertices.size());
    // The last batch can grow only if it has the same texture, or likewise none, and its vertices
    // end exactly where these begin. Vertices of another mask in between force a new batch.
    const bool continues = !shape.empty() && shape.back().textures[0].get() == primitive.texture &&
                           shape.back().firstVertex + shape.back().vertexCount == first;
    if (!continues) shape.emplace_back().firstVertex = first;
    shape.back().vertexCount += primitive.vertexCount;
    shape.back().fills |= !primitive.texture;
    list.vertices.resize(first + own.size());
    copyVertices(own, bind(shape.back(), primitive.texture), &list.vertices[first]);
}

}  // namespace

void Batcher::pack(std::span<const Primitive> primitives, std::span<const Vertex> vertices, DrawList& list,
                   size_t backdropEnd) {
    // The longer side spans at most kGridRows cells. For 1920 by 1080 a cell is 1920 / 96 + 1 = 21
    // pixels, which gives 92 columns and 52 rows; the added one covers the remainder at the edge.
    m_cellSize = std::max(list.width, list.height) / kGridRows + 1;
    m_columns = list.width / m_cellSize + 1;
    m_callCost = static_cast<std::int64_t>(kCallCostInTargets * list.width * list.height);
    list.backdropBatches = 0;
    size_t placed = 0;
    // A backdropEnd of zero or past the end of the list counts as no backdrop.
    if (backdropEnd > 0 && backdropEnd <= primitives.size() && placesAsKept(primitives.first(backdropEnd), list)) {
        list.batches = m_kept.batches;
        m_topBatch = m_kept.topBatch;
        m_batchPixels = m_kept.batchPixels;
        m_placements = m_kept.placements;
        placed = backdropEnd;
    } else {
        m_topBatch.assign(m_columns * (list.height / m_cellSize + 1), 0);
        m_batchPixels.clear();
        m_placements.clear();
        list.batches.clear();
    }
    for (size_t i = placed; i < primitives.size(); ++i) {
        // Runs before the first primitive after the backdrop is placed, so the kept state holds
        // the backdrop alone, with batches that still carry vertex counts and no offsets yet. From
        // here on backdropBatches is the lowest batch that place may use, which keeps later
        // primitives out of the backdrop's batches.
        if (i == backdropEnd && i > 0) {
            list.backdropBatches = static_cast<int>(list.batches.size());
            if (placed == 0) keepBackdrop(primitives.first(backdropEnd), list);
        }
        const Primitive& primitive = primitives[i];
        // A shape's part gets an empty placement, so that placements and primitives share one
        // index.
        m_placements.push_back(primitive.shapeOf == kNoMask ? place(primitive, list.batches, list.backdropBatches)
                                                            : Placement{});
    }
    // Nothing is kept for a list without a backdrop, which would hold its pictures.
    if (list.backdropBatches == 0) m_kept = {};
    // Counts become offsets: batches of 6 and 4 vertices start at 0 and 6, with a total of 10.
    // Each count is reset because the copying below uses it as the write position and so builds it
    // up again.
    int total = 0;
    for (Batch& batch : list.batches) {
        batch.firstVertex = total;
        total += std::exchange(batch.vertexCount, 0);
    }
    list.vertices.resize(total);
    // Copying in list order keeps overlapping primitives of one batch in their right order.
    // appendToShape may move the vertex storage, so the destination is looked up anew each time.
    for (size_t i = 0; i < primitives.size(); ++i) {
        const Primitive& primitive = primitives[i];
        const auto own = vertices.subspan(primitive.firstVertex, primitive.vertexCount);
        if (primitive.shapeOf != kNoMask) {
            appendToShape(primitive, own, list);
            continue;
        }
        Batch& batch = list.batches[m_placements[i].batch];
        copyVertices(own, m_placements[i].slot, &list.vertices[batch.firstVertex + batch.vertexCount]);
        batch.vertexCount += primitive.vertexCount;
    }
}

// Compares what placing depends on. The grid and the call cost follow from the target's size, so
// that must match too. Vertex contents and firstVertex may differ, since vertices are copied
// afresh on every call.
bool Batcher::placesAsKept(std::span<const Primitive> backdrop, const DrawList& list) const {
    // A picture that the kept batches hold cannot go and another come at its address, and where the parts of a
    // stencil shape go does not depend on their pictures.
    const auto placesAlike = [](const Primitive& a, const Primitive& b) {
        return a.texture == b.texture && a.vertexCount == b.vertexCount && a.bounds == b.bounds && a.clip == b.clip &&
               a.shapeOf == b.shapeOf;
    };
    return list.width == m_kept.width && list.height == m_kept.height &&
           std::ranges::equal(backdrop, m_kept.primitives, placesAlike);
}

void Batcher::keepBackdrop(std::span<const Primitive> backdrop, const DrawList& list) {
    m_kept.width = list.width;
    m_kept.height = list.height;
    m_kept.primitives.assign(backdrop.begin(), backdrop.end());
    m_kept.batches = list.batches;
    m_kept.topBatch = m_topBatch;
    m_kept.batchPixels = m_batchPixels;
    m_kept.placements = m_placements;
}

Batcher::Placement Batcher::place(const Primitive& primitive, std::vector<Batch>& batches, int earliest) {
    const PixelBox cells = cellsUnder(primitive.bounds);
    // Starting no lower than the top batch under the primitive keeps it above everything it may
    // overlap.
    const int index = cheapestBatch(primitive, std::max(topBatchIn(cells), earliest), batches);
    if (index == static_cast<int>(batches.size())) {
        batches.emplace_back().clip = primitive.clip;
        m_batchPixels.push_back(0);
    }
    cover(cells, index);
    m_batchPixels[index] += pixelsOf(primitive);
    batches[index].vertexCount += primitive.vertexCount;
    batches[index].fills |= !primitive.texture;
    return {index, bind(batches[index], primitive.texture)};
}

// Returns batches.size() when a new batch is cheapest. Joining makes the batch's pixels read an
// added texture and the primitive's pixels read the others. With 10,000 pixels and two textures in
// the batch, a 400-pixel primitive with a third texture costs 10,000 + 400 * 2 = 10,800 reads, far
// below the roughly 165,888 of a new call at 1920 by 1080. On a tie the earlier batch wins, and
// the search stops at a cost of zero.
int Batcher::cheapestBatch(const Primitive& primitive, int earliest, const std::vector<Batch>& batches) const {
    const int count = static_cast<int>(batches.size());
    const int ownTextures = primitive.texture ? 1 : 0;
    int best = count;
    std::int64_t bestCost = m_callCost;
    for (int index = earliest; index < count && bestCost > 0; ++index) {
        const Batch& batch = batches[index];
        if (batch.clip != primitive.clip) continue;
        const int added = primitive.texture && slotOf(batch, primitive.texture) == kNoSlot ? 1 : 0;
        if (batch.textureCount + added > kTexturesPerBatch) continue;
        const std::int64_t extraReads =
            m_batchPixels[index] * added + pixelsOf(primitive) * (batch.textureCount + added - ownTextures);
        if (extraReads < bestCost) {
            best = index;
            bestCost = extraReads;
        }
    }
    return best;
}

// Right and top are exclusive in pixels and in cells. With cells of 21 pixels, 20 to 43 gives
// cells 0 to 3, while a right edge of 42 ends at 2. The bounds must lie within the target, as the
// results index the grid directly.
PixelBox Batcher::cellsUnder(const PixelBox& bounds) const {
    return {bounds.left / m_cellSize, bounds.bottom / m_cellSize, (bounds.right - 1) / m_cellSize + 1,
            (bounds.top - 1) / m_cellSize + 1};
}

int Batcher::topBatchIn(const PixelBox& cells) const {
    // No cell lies above the last batch, so the search ends there.
    const auto last = static_cast<std::int16_t>(m_batchPixels.empty() ? 0 : m_batchPixels.size() - 1);
    std::int16_t top = 0;
    for (int row = cells.bottom; row < cells.top && top < last; ++row) {
        top = largestIn(&m_topBatch[row * m_columns + cells.left], cells.width(), top);
    }
    return top;
}

// Plain overwriting never lowers a cell, because the batch was chosen at or above the highest one
// found in these cells.
void Batcher::cover(const PixelBox& cells, int batch) {
    for (int row = cells.bottom; row < cells.top; ++row) {
        fillCells(&m_topBatch[row * m_columns + cells.left], cells.width(), static_cast<std::int16_t>(batch));
    }
}

}  // namespace engine
