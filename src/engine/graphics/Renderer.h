#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/graphics/Batcher.h"

namespace engine {

class Node;
class Stage;
struct SpriteFrame;

enum class Blend { Normal, Additive };

/// A corner of a triangle in a node's own space.
struct Corner {
    Vec2 position{};
    Color color;
    Vec2 uv{};
};

/// Walks a tree of nodes and collects what they draw into a DrawList. It touches no graphics context.
class Renderer {
public:
    /// The scene, the cover of a fade and the overlay, for a target of that many pixels. The list is the renderer's
    /// own, kept until the next record; a renderer about to go hands its list over instead, so that none dangles.
    const DrawList& record(const Stage& stage, int width, int height) &;
    DrawList record(const Stage& stage, int width, int height) &&;
    /// The `area` of a node's own space, whether or not the node is visible or in a scene.
    const DrawList& record(Node& node, const Rect& area, int width, int height, Color background) &;
    DrawList record(Node& node, const Rect& area, int width, int height, Color background) &&;

    // For `Node::draw`. All colours are multiplied by the tint and opacity of the node being drawn.

    /// How many pixels one unit of the space `world` covers.
    float pixelsPerUnit(const Affine& world) const;
    /// Whether any of `rect` can be seen, for skipping work.
    bool canShow(const Affine& world, const Rect& rect) const;

    void fillRect(const Affine& world, const Rect& rect, Color color = {});
    /// Stretches the whole picture, clear margins included, over `rect`. A negative width or height flips it.
    void drawFrame(const Affine& world, const SpriteFrame& frame, const Rect& rect, Color color = {},
                   Blend blend = Blend::Normal);
    void drawQuad(const Affine& world, const Rect& rect, Texture* texture, Vec2 uvBottomLeft, Vec2 uvTopRight,
                  Color color = {}, Blend blend = Blend::Normal);
    /// Three corners for each triangle; a null texture fills them.
    void drawTriangles(const Affine& world, std::span<const Corner> corners, Texture* texture = nullptr);

    // For `Node::beginDraw` and `Node::endDraw`. Each push needs its pop.

    /// Lets through only the upright box around `rect`.
    void pushClip(const Affine& world, const Rect& rect);
    /// Lets through only where `shape`, placed in `world`, has an alpha above the threshold, or only where it has not.
    /// The shape itself is not shown, even if it is a child of the node being drawn.
    void pushMask(const Affine& world, Node& shape, bool inverted, float alphaThreshold);
    void popClip();

private:
    /// What a node hands down to its children.
    struct Inherited {
        Color tint;
        int globalZ = 0;
    };

    struct ClipLevel {
        ClipArea clip;
        const Node* shape = nullptr;
    };

    void begin(const Rect& area, int width, int height, Color background);
    void drawLayer(Node& root, const Affine& world);
    const DrawList& finish();
    void visitChild(Node& child, const Affine& parentWorld, Inherited inherited);
    void visit(Node& node, const Affine& world, Inherited inherited);
    PixelBox visiblePart(Vec2 low, Vec2 high) const;
    void commit(Texture* texture, size_t firstVertex, const PixelBox& bounds);

    /// From design units to pixels.
    Affine m_view;
    /// Of the node being drawn.
    Inherited m_current;
    int m_shapeOf = kNoMask;
    std::vector<ClipLevel> m_clips;
    std::vector<Vertex> m_vertices;
    std::vector<Primitive> m_primitives;
    /// Where the primitives of the first node that keeps a backdrop begin.
    std::optional<size_t> m_backdropEnd;
    Batcher m_batcher;
    DrawList m_list;
};

}  // namespace engine
