#pragma once

#include <memory>
#include <span>
#include <variant>
#include <vector>

#include "engine/graphics/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// Keeps shapes, in its own space, and draws them in the order given with edges that are smooth at any scale.
/// Colours may be translucent, and are tinted by the node's colour and opacity.
class Canvas : public Node {
public:
    static Ref<Canvas> create() { return make<Canvas>(); }

    void clear();
    bool empty() const { return m_shapes.empty(); }

    void drawDot(Vec2 center, float radius, Color color);
    /// A line with round ends, `2 * radius` wide. With a `piece` length, its middle is drawn in pieces of that length
    /// from `from`, so that where only its far end moves, as a line that the finger draws, a frame's comparison finds
    /// the pieces short of the end unchanged and paints only around the end.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color color, float piece = 0);
    /// Segments from point to point, and back to the first when `closed`.
    void drawPolyline(std::span<const Vec2> points, float radius, Color color, bool closed = false);
    /// The outline of a circle, `2 * lineRadius` wide.
    void drawCircle(Vec2 center, float radius, float lineRadius, Color color);

    void fillRoundedRect(const Rect& rect, float cornerRadius, Color color);
    /// Convex or not, in either direction, as long as the outline does not cross itself.
    void fillPolygon(std::span<const Vec2> outline, Color color);
    /// Only the smooth edge of `fillPolygon`, for a shape whose body is already filled, with hard edges, in the same
    /// opaque colour: the body would paint its pixels again with what they hold.
    void drawPolygonEdge(std::span<const Vec2> outline, Color color);
    /// Three corners for each triangle, with hard edges; a null texture fills them.
    void drawTriangles(std::vector<Corner> corners, std::shared_ptr<Texture> texture = nullptr);

    void draw(Renderer& renderer, const Affine& world) override;

private:
    struct Segment {
        Vec2 from;
        Vec2 to;
        float radius;
        Color color;
        float piece;
    };

    struct Mesh {
        std::vector<Corner> corners;
        std::shared_ptr<Texture> texture;
        /// For a mesh with smooth edges: which way each corner moves, per pixel, to form the edge's fade.
        std::vector<Vec2> fringe;
        /// Its triangles as last drawn, for a canvas that holds still.
        mutable KeptTriangles kept;
    };

    void addPolygon(std::span<const Vec2> outline, Color color, bool withBody);
    static void drawShape(Renderer& renderer, const Affine& world, float pixelsPerUnit, const Segment& segment);
    void drawShape(Renderer& renderer, const Affine& world, float pixelsPerUnit, const Mesh& mesh);

    std::vector<std::variant<Segment, Mesh>> m_shapes;
    /// The corners of the mesh being drawn, moved by its fringe, kept so that a frame allocates none.
    std::vector<Corner> m_fringed;
};

}  // namespace engine
