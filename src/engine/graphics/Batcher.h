#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/DrawList.h"

namespace engine {

/// A run of triangles with one texture (or none), as a node asked for it.
struct Primitive {
    Texture* texture = nullptr;
    int firstVertex = 0;
    int vertexCount = 0;
    /// The pixels it may touch, already cut to its clip.
    PixelBox bounds;
    ClipArea clip;
    int globalZ = 0;
    /// The mask whose shape this is part of; kNoMask for what is seen.
    int shapeOf = kNoMask;
};

/// Packs primitives into few draw calls without changing the picture: a primitive may join an earlier batch as long as
/// it jumps over nothing that it overlaps. A list of cards thus takes as many calls as one card.
class Batcher {
public:
    /// Fills the vertices, batches and mask shapes of `list` from primitives in painter's order. The primitives from
    /// `backdropEnd` on share no batch with those before, whose batches the list counts as its backdrop.
    void pack(std::span<const Primitive> primitives, std::span<const Vertex> vertices, DrawList& list,
              size_t backdropEnd = 0);

private:
    struct Placement {
        int batch = 0;
        int slot = 0;
    };

    /// Where the primitives of a backdrop went when it was last packed, and what that depended on: their pictures,
    /// boxes, clips and counts, and the target's size. A backdrop that stands still is thus placed once, not in every
    /// frame of a drag over it; its vertices are still copied from each frame's own.
    struct KeptBackdrop {
        int width = 0;
        int height = 0;
        std::vector<Primitive> primitives;
        std::vector<Batch> batches;
        std::vector<std::int16_t> topBatch;
        std::vector<std::int64_t> batchPixels;
        std::vector<Placement> placements;
    };

    bool placesAsKept(std::span<const Primitive> backdrop, const DrawList& list) const;
    void keepBackdrop(std::span<const Primitive> backdrop, const DrawList& list);
    PixelBox cellsUnder(const PixelBox& bounds) const;
    int topBatchIn(const PixelBox& cells) const;
    void cover(const PixelBox& cells, int batch);
    int cheapestBatch(const Primitive& primitive, int earliest, const std::vector<Batch>& batches) const;
    Placement place(const Primitive& primitive, std::vector<Batch>& batches, int earliest);

    int m_cellSize = 1;
    int m_columns = 0;
    /// What a draw call is worth, in texture reads.
    std::int64_t m_callCost = 0;
    /// For each cell of a coarse grid over the target, the last batch that draws there.
    std::vector<std::int16_t> m_topBatch;
    std::vector<std::int64_t> m_batchPixels;
    std::vector<Placement> m_placements;
    KeptBackdrop m_kept;
};

}  // namespace engine
