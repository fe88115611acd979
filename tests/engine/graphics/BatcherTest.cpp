/*
 * Checks that a Batcher which remembers how it placed the last backdrop gives the same draw list
 * as a new one with nothing to remember. Each case packs a base frame, then one with a single
 * change, in the same batcher, and compares the result with a fresh packing. Lists are compared as
 * text, so a failure shows both in full.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <string>

#include "engine/graphics/Batcher.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Texture.h"

namespace engine {
namespace {

// Two triangles for each box.
constexpr int kCorners = 6;

/// A backdrop of three pictures in three boxes, the first two of which share a call, and one picture after it.
struct Frame {
    int width = 100;
    int height = 100;
    // One past the last primitive of the backdrop: primitives 0 to 2 belong to it, and the fourth
    // is drawn after it.
    size_t backdropEnd = 3;
    std::vector<Primitive> primitives;
    std::vector<Vertex> vertices;
};

// Writes out the parts of a list that the changes below can alter. Textures appear as addresses,
// so two lists compare equal only if their frames share the same texture objects.
std::string describe(const DrawList& list) {
    std::string text = fmt::format("{} of the backdrop;", list.backdropBatches);
    for (const Batch& batch : list.batches) {
        text += fmt::format(" [{} {}", batch.firstVertex, batch.vertexCount);
        for (int slot = 0; slot < batch.textureCount; ++slot)
            text += fmt::format(" {}", static_cast<const void*>(batch.textures[slot].get()));
        text += fmt::format(" clip {} {}]", batch.clip.box.right, batch.clip.mask);
    }
    for (const Vertex& vertex : list.vertices) text += fmt::format(" {}", vertex.x);
    for (const Mask& mask : list.masks) text += fmt::format(" mask of {} parts", mask.shape.size());
    return text;
}

DrawList packed(Batcher& batcher, const Frame& frame) {
    DrawList list{.width = frame.width, .height = frame.height};
    // One mask must exist before packing, because the stencil case names mask 0 as the shape that
    // its primitive belongs to.
    list.masks.resize(1);
    batcher.pack(frame.primitives, frame.vertices, list, frame.backdropEnd);
    return list;
}

std::string packedAfresh(const Frame& frame) {
    Batcher batcher;
    return describe(packed(batcher, frame));
}

TEST(Batcher, ABackdropIsPlacedAgainWheneverWhatItsPlacingDependsOnChanges) {
    const std::shared_ptr<Texture> pictures[] = {Texture::fromImage(Image(2, 2, Color::hex(0xff0000))),
                                                 Texture::fromImage(Image(2, 2, Color::hex(0x00ff00))),
                                                 Texture::fromImage(Image(2, 2, Color::hex(0x0000ff)))};
    // Each vertex says from which frame it came, so that a list that took another's vertices shows it.
    const auto frame = [&](float stamp) {
        Frame made;
        for (int i = 0; i < 4; ++i) {
            // The fourth primitive uses the first picture again. The boxes run down the diagonal,
            // from 0 to 10, from 10 to 20 and so on, so they touch only at corners and do not
            // overlap.
            made.primitives.push_back({.texture = pictures[i % 3].get(),
                                       .firstVertex = i * kCorners,
                                       .vertexCount = kCorners,
                                       .bounds = {10 * i, 10 * i, 10 * i + 10, 10 * i + 10},
                                       .clip = {.box = {0, 0, 100, 100}}});
            // The stamp plus the index marks each vertex: in frame(100) the third primitive has x
            // = 102, in the base frame 2.
            for (int corner = 0; corner < kCorners; ++corner) made.vertices.push_back({.x = stamp + i, .y = 0});
        }
        return made;
    };
    const Frame base = frame(0);

    const std::pair<const char*, std::function<void(Frame&)>> changes[] = {
        {"a picture", [&](Frame& f) { f.primitives[2].texture = pictures[0].get(); }},
        {"a box", [](Frame& f) { f.primitives[1].bounds = {0, 0, 100, 100}; }},
        {"a clip", [](Frame& f) { f.primitives[1].clip.box = {0, 0, 50, 50}; }},
        {"a count of vertices",
         [](Frame& f) {
             f.primitives[0].vertexCount = 2 * kCorners;
             // The first primitive grows from 6 to 12 vertices, so the later ones move from 6, 12
             // and 18 to 12, 18 and 24. The six vertices put in at the front keep the ranges in
             // step with the list.
             for (Primitive& later : f.primitives) later.firstVertex += later.firstVertex > 0 ? kCorners : 0;
             f.vertices.insert(f.vertices.begin(), kCorners, Vertex{.x = 9});
         }},
        {"a part of a stencil shape", [](Frame& f) { f.primitives[1].shapeOf = 0; }},
        {"the target's size",
         [](Frame& f) {
             f.width = 50;
             f.height = 50;
         }},
        {"where the backdrop ends", [](Frame& f) { f.backdropEnd = 2; }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        Frame changed = frame(100);
        change(changed);
        const std::string expected = packedAfresh(changed);
        // Without a visible difference, a batcher that wrongly kept its old placing would pass
        // unnoticed.
        ASSERT_NE(expected, packedAfresh(frame(100))) << "the change makes no difference to the batches";

        Batcher kept;
        // Fills the memory with the unchanged backdrop, which the next packing must recognize as
        // out of date.
        packed(kept, base);
        EXPECT_EQ(describe(packed(kept, changed)), expected);
        // And back.
        EXPECT_EQ(describe(packed(kept, frame(200))), packedAfresh(frame(200)));
    }

    // Placed alike, the backdrop takes its place from before and its vertices from the frame.
    Batcher kept;
    packed(kept, base);
    // Only the stamps differ from the base, so the placing can be used again, but the vertices
    // must be those of this frame: x from 300, not from 0.
    EXPECT_EQ(describe(packed(kept, frame(300))), packedAfresh(frame(300)));
    // Three pictures make two batches, as the first two share one; a remembered placing must
    // report the same count.
    EXPECT_EQ(packed(kept, frame(300)).backdropBatches, 2);
}

}  // namespace
}  // namespace engine
