#include "games/tangram/PieceView.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/SpriteFrameCache.h"

namespace tangram {
namespace {

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Keeps the part of the convex `shape` on the side of the line through `from` and `to` where `side` times the cross
/// product is not negative.
void cutBy(std::vector<Vec2>& shape, Vec2 from, Vec2 to, float side, std::vector<Vec2>& kept) {
    kept.clear();
    const auto distance = [&](Vec2 point) { return side * cross(to - from, point - from); };
    const auto keep = [&](Vec2 point) {
        if (kept.empty() || kept.back() != point) kept.push_back(point);
    };
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Vec2 p = shape[i], q = shape[(i + 1) % shape.size()];
        const float dp = distance(p), dq = distance(q);
        if (dp >= 0) keep(p);
        if ((dp > 0 && dq < 0) || (dp < 0 && dq > 0)) keep(p + (q - p) * (dp / (dp - dq)));
    }
    if (kept.size() > 1 && kept.front() == kept.back()) kept.pop_back();
    std::swap(shape, kept);
}

}  // namespace

std::vector<engine::Corner> patternTriangles(const std::vector<Polygon>& polygons, const Rect& box,
                                             const engine::SpriteFrame& tile, float scale, Color color) {
    std::vector<engine::Corner> corners;
    const Size step = tile.size * scale;
    if (!tile || step.width < 1 || step.height < 1 || box.width <= 0 || box.height <= 0) return corners;
    const int columns = static_cast<int>(std::ceil(box.width / step.width));
    const int rows = static_cast<int>(std::ceil(box.height / step.height));

    // The parts of the outline as triangles, the way a polygon of three or four corners is filled.
    struct Part {
        Vec2 a, b, c;
        float side;
        Rect around;
    };
    std::vector<Part> parts;
    for (const Polygon& polygon : polygons) {
        for (std::size_t k = 1; k + 1 < polygon.size(); ++k) {
            const Vec2 a = polygon[0], b = polygon[k], c = polygon[k + 1];
            const float area = cross(b - a, c - a);
            if (area == 0) continue;
            const Vec2 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
            parts.push_back({a, b, c, area > 0 ? 1.f : -1.f, {low.x, low.y, high.x - low.x, high.y - low.y}});
        }
    }

    std::vector<Vec2> shape, scratch;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            // The part of the tile that the texture holds, as a sprite of the picture placed there shows it.
            const Vec2 corner =
                box.origin() + Vec2(static_cast<float>(column) * step.width, static_cast<float>(row) * step.height);
            const Vec2 low = corner + tile.trimmed.origin() * scale;
            const Vec2 high = low + tile.trimmed.size().corner() * scale;
            const Rect quad{low.x, low.y, high.x - low.x, high.y - low.y};
            const auto uv = [&](Vec2 point) {
                return tile.uvBottomLeft + (tile.uvTopRight - tile.uvBottomLeft) * (point - low) / (high - low);
            };
            for (const Part& part : parts) {
                if (!quad.intersects(part.around)) continue;
                shape.assign({low, {high.x, low.y}, high, {low.x, high.y}});
                cutBy(shape, part.a, part.b, part.side, scratch);
                cutBy(shape, part.b, part.c, part.side, scratch);
                cutBy(shape, part.c, part.a, part.side, scratch);
                for (std::size_t k = 1; k + 1 < shape.size(); ++k) {
                    for (const Vec2& point : {shape[0], shape[k], shape[k + 1]})
                        corners.push_back({.position = point, .color = color, .uv = uv(point)});
                }
            }
        }
    }
    return corners;
}

bool PieceView::init() {
    m_colour = addChild(engine::Canvas::create(), 0);
    m_tiles = addChild(engine::Canvas::create(), 1);
    setCascadeOpacity(true);
    return true;
}

void PieceView::setShape(std::vector<Polygon> polygons, Rect box) {
    if (polygons == m_polygons && box == m_box) return;
    m_polygons = std::move(polygons);
    m_box = box;
    setSize({box.x + box.width, box.y + box.height});
    drawShape();
    tile();
}

void PieceView::setFill(Color colour) {
    if (colour == m_fill) return;
    m_fill = colour;
    drawShape();
}

void PieceView::setPattern(std::string picture, float scale, int opacity) {
    if (picture == m_pattern && scale == m_patternScale && opacity == m_patternOpacity) return;
    m_pattern = std::move(picture);
    m_patternScale = scale;
    m_patternOpacity = opacity;
    tile();
}

void PieceView::drawShape() {
    m_colour->clear();
    // Hard edges first, so that the triangles of one piece meet without a seam.
    std::vector<engine::Corner> colour;
    for (const Polygon& polygon : m_polygons) {
        for (std::size_t k = 1; k + 1 < polygon.size(); ++k) {
            for (const Vec2& corner : {polygon[0], polygon[k], polygon[k + 1]})
                colour.push_back({.position = corner, .color = m_fill});
        }
    }
    m_colour->drawTriangles(std::move(colour));
    // Smooth edges over them for the outline; the body inside them is filled already.
    for (const Polygon& polygon : m_polygons) m_colour->drawPolygonEdge(polygon, m_fill);
}

// The pattern is cut to the outline here, once for each shape, so that it needs no stencil of its own and every
// piece's pattern is drawn in the same calls as the rest of the board.
void PieceView::tile() {
    m_tiles->clear();
    if (m_pattern.empty()) return;
    const engine::SpriteFrame picture = engine::spriteFrames().get(m_pattern);
    std::vector<engine::Corner> corners =
        patternTriangles(m_polygons, m_box, picture, m_patternScale, Color::white().withAlpha(m_patternOpacity));
    if (!corners.empty()) m_tiles->drawTriangles(std::move(corners), picture.texture);
}

}  // namespace tangram
