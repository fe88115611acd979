#include "games/tangram/PieceView.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Capture.h"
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

/// How far the picture of a carried piece reaches outside its outline, in pixels: its smooth edge fades to half a
/// pixel outside, and the band laid around the outline to show that edge is a pixel wide.
constexpr float kBandPixels = 1;
/// Room around the outline in the picture, in pixels, for the band's corners: the sharpest corner of a piece is an
/// eighth of a turn, where a band's corner reaches 2.6 times its width out.
constexpr float kPictureMarginPixels = 4;

float areaOf(const Polygon& polygon) {
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) twice += cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return twice / 2;
}

}  // namespace

std::vector<Polygon> outlineOf(const std::vector<Polygon>& polygons) {
    struct Edge {
        Vec2 from, to;
        bool inside = false;
    };
    std::vector<Vec2> corners;
    for (const Polygon& polygon : polygons) corners.insert(corners.end(), polygon.begin(), polygon.end());
    // Every edge, the way round that keeps its polygon on its left, cut where a corner of another lies on it.
    std::vector<Edge> edges;
    for (const Polygon& polygon : polygons) {
        const bool clockwise = areaOf(polygon) < 0;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
            if (clockwise) std::swap(from, to);
            const Vec2 along = to - from;
            const float length = glm::dot(along, along);
            if (length == 0) continue;
            std::vector<std::pair<float, Vec2>> cuts;
            for (const Vec2& corner : corners) {
                const float at = glm::dot(corner - from, along) / length;
                const float off = cross(along, corner - from) / std::sqrt(length);
                if (at > 0 && at < 1 && std::abs(off) < 1e-3f) cuts.emplace_back(at, corner);
            }
            std::ranges::sort(cuts, {}, &std::pair<float, Vec2>::first);
            for (const auto& [at, corner] : cuts) {
                if (corner == from) continue;
                edges.push_back({from, corner});
                from = corner;
            }
            edges.push_back({from, to});
        }
    }
    // An edge that two polygons share, one each way round, lies inside.
    for (Edge& edge : edges) {
        if (edge.inside) continue;
        for (Edge& other : edges) {
            if (!other.inside && other.from == edge.to && other.to == edge.from) {
                edge.inside = other.inside = true;
                break;
            }
        }
    }
    std::erase_if(edges, [](const Edge& edge) { return edge.inside; });
    // The rest, joined end to start.
    std::vector<Polygon> loops;
    std::vector<bool> used(edges.size(), false);
    for (std::size_t first = 0; first < edges.size(); ++first) {
        if (used[first]) continue;
        Polygon loop;
        std::size_t at = first;
        while (!used[at]) {
            used[at] = true;
            loop.push_back(edges[at].from);
            std::size_t next = edges.size();
            for (std::size_t k = 0; k < edges.size(); ++k) {
                if (edges[k].from != edges[at].to) continue;
                if (next != edges.size()) return {};
                next = k;
            }
            if (next == edges.size()) return {};
            at = next;
        }
        if (at != first) return {};
        loops.push_back(std::move(loop));
    }
    return loops;
}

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
    m_picture = addChild(engine::Canvas::create(), 2);
    m_picture->setName("picture");
    m_picture->setVisible(false);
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
    dropPicture();
}

void PieceView::setFill(Color colour) {
    if (colour == m_fill) return;
    m_fill = colour;
    drawShape();
    dropPicture();
}

void PieceView::setPattern(std::string picture, float scale, int opacity) {
    if (picture == m_pattern && scale == m_patternScale && opacity == m_patternOpacity) return;
    m_pattern = std::move(picture);
    m_patternScale = scale;
    m_patternOpacity = opacity;
    tile();
    dropPicture();
}

void PieceView::setCarried(bool carried) {
    m_carried = carried;
    showPicture();
}

bool PieceView::showsPicture() const {
    return m_picture->isVisible();
}

void PieceView::showPicture() {
    const bool shown = m_carried && !m_picture->empty() && scale() == Vec2(1, 1) && opacity() == 255 && !hasActions();
    m_picture->setVisible(shown);
    m_colour->setVisible(!shown);
    m_tiles->setVisible(!shown);
    if (!shown) return;
    // The picture was taken from a whole pixel, and is laid on a whole pixel, so that each of its texels is read
    // as it was taken. The piece moves by less than half a pixel for it while the finger carries it.
    const float pixels = engine::screenPixelsPerUnit();
    m_picture->setPosition({0, 0});
    const Vec2 corner = m_picture->toWorld({0, 0}) * pixels;
    m_picture->setPosition(m_picture->toLocal(glm::round(corner) / pixels));
}

void PieceView::dropPicture() {
    if (!m_picture) return;
    m_picture->clear();
    m_pictureFailed = false;
    showPicture();
}

bool PieceView::hasPicture() const {
    return !m_picture->empty() || m_pictureFailed || m_polygons.empty();
}

void PieceView::takePicture() {
    if (!m_picture->empty() || m_pictureFailed || m_polygons.empty()) return;
    const std::vector<Polygon> outline = outlineOf(m_polygons);
    const float pixels = engine::screenPixelsPerUnit();
    m_pictureFailed = outline.empty();
    if (m_pictureFailed) return;
    // A piece of its own, at rest, with whole pixels around it.
    auto model = engine::make<PieceView>();
    model->setShape(m_polygons, m_box);
    model->setFill(m_fill);
    model->setPattern(m_pattern, m_patternScale, m_patternOpacity);
    const float margin = kPictureMarginPixels / pixels;
    const Rect area{-margin, -margin, std::ceil(m_box.right() * pixels) / pixels + 2 * margin,
                    std::ceil(m_box.top() * pixels) / pixels + 2 * margin};
    const Result<engine::SpriteFrame> taken = engine::captureFrame(*model, area, pixels);
    m_pictureFailed = !taken;
    if (m_pictureFailed) return;

    std::vector<engine::Corner> corners;
    const auto add = [&](Vec2 point) {
        corners.push_back({.position = point, .color = Color::white(), .uv = taken->uvAt(point - area.origin())});
    };
    for (const Polygon& polygon : m_polygons) {
        for (std::size_t k = 1; k + 1 < polygon.size(); ++k) {
            for (const Vec2& corner : {polygon[0], polygon[k], polygon[k + 1]}) add(corner);
        }
    }
    // The band around the outline, from each corner along the middle of its two edges' outward sides.
    const float band = kBandPixels / pixels;
    for (const Polygon& loop : outline) {
        const std::size_t n = loop.size();
        const auto outward = [&](std::size_t from) {
            const Vec2 along = glm::normalize(loop[(from + 1) % n] - loop[from]);
            return Vec2(along.y, -along.x);
        };
        std::vector<Vec2> out(n);
        for (std::size_t i = 0; i < n; ++i) {
            const Vec2 before = outward((i + n - 1) % n), after = outward(i);
            const Vec2 sum = before + after;
            const Vec2 middle = glm::length(sum) > 1e-3f ? glm::normalize(sum) : after;
            out[i] = loop[i] + middle * (band / std::max(glm::dot(middle, after), 0.25f));
        }
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = (i + 1) % n;
            for (const Vec2& corner : {loop[i], loop[j], out[j], loop[i], out[j], out[i]}) add(corner);
        }
    }
    m_picture->drawTriangles(std::move(corners), taken->texture);
    showPicture();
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
