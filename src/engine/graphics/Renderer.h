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

/// What `Renderer::drawTriangles` made of a node's corners, in pixels, kept by the node with the corners: while the
/// node lies on the same pixels under the same tint, they are laid again as they were and not made anew. A node that
/// changes the corners lets go of it.
struct KeptTriangles {
    Affine toPixels;
    Color tint;
    /// Whether the corners were drawn so before; they are kept the second time, for a node that holds still.
    bool placed = false;
    Vec2 low{}, high{};
    std::vector<Vertex> vertices;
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
    /// The same, keeping what they make in `kept` for the next frame.
    void drawTriangles(const Affine& world, std::span<const Corner> corners, Texture* texture, KeptTriangles& kept);
    /// Draws the triangles kept, as `drawTriangles` made them; false, drawing nothing, when they are not kept for
    /// this place and tint.
    bool drawKept(const Affine& world, Texture* texture, const KeptTriangles& kept);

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
    /// Forgets what was recorded since `begin`.
    void restart();
    void drawLayer(Node& root, const Affine& world);
    /// The last node below `node`, in the order of painting, that fills the whole target with one opaque colour as
    /// it stands; null when none does.
    const Node* lastCover(const Node& node) const;
    bool coversTarget(const Node& node) const;
    /// Whether `child` is painted before the cover, and so hidden by it, without a global z that raises it above.
    bool hiddenByCover(const Node& child) const;
    /// Whether what is visited now is hidden by the ground. A stencil's shape never is: it may clip what is raised.
    bool beforeCover() const { return m_cover && !m_coverReached && m_raised == 0 && m_shapeOf == kNoMask; }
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
    /// The corners around the triangles drawn last.
    Vec2 m_lastLow{}, m_lastHigh{};
    std::vector<Primitive> m_primitives;
    /// Where the primitives of the first node that keeps a backdrop begin.
    std::optional<size_t> m_backdropEnd;
    /// A screen shown over another lies on an opaque ground: what is painted before it is not visited, as it would
    /// be recorded only to be dropped. The nodes that hold the ground are visited, but not drawn, on the way to it.
    const Node* m_cover = nullptr;
    std::vector<const Node*> m_coverHolders;
    bool m_coverReached = false;
    /// Whether the ground drew what it was taken for; when it did not, the layer is recorded again whole.
    bool m_coverHeld = false;
    /// How many nodes with a global z of their own, drawn however they lie, are being visited before the ground.
    int m_raised = 0;
    Batcher m_batcher;
    DrawList m_list;
};

}  // namespace engine
