#include "engine/graphics/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/graphics/ShapeAtlas.h"
#include "engine/graphics/Triangulation.h"

namespace engine {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
/// Keeps the fringe of a sharp corner from growing into a spike.
constexpr float kLeastMiterDivisor = 0.25f;
/// The most pieces that the middle of a segment is drawn in; the last takes what is left.
constexpr int kMostPieces = 256;
/// A segment drawn in pieces turns in steps of this share of a turn, so that its pieces stay put, to the last bit,
/// while its end moves along it: its far end moves by less than a ten-thousandth of its length.
constexpr float kPieceTurnSteps = 65536;

/// Enough straight pieces for a quarter circle to look round.
int piecesPerQuarter(float radius) {
    return static_cast<int>(std::clamp(1.5f * std::sqrt(std::max(0.f, radius)), 2.f, 32.f));
}

Vec2 direction(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

/// For each point of a counter-clockwise outline, the step that moves both of its edges outward by 1.
std::vector<Vec2> outwardSteps(const std::vector<Vec2>& points) {
    const auto normal = [](Vec2 from, Vec2 to) { return glm::normalize(Vec2(to.y - from.y, from.x - to.x)); };
    std::vector<Vec2> steps;
    for (size_t i = 0, count = points.size(); i < count; ++i) {
        const Vec2 before = normal(points[(i + count - 1) % count], points[i]);
        const Vec2 after = normal(points[i], points[(i + 1) % count]);
        steps.push_back((before + after) / std::max(kLeastMiterDivisor, 1 + glm::dot(before, after)));
    }
    return steps;
}

}  // namespace

void Canvas::clear() {
    if (!m_shapes.empty()) markChanged();
    m_shapes.clear();
}

void Canvas::drawDot(Vec2 center, float radius, Color color) {
    drawSegment(center, center, radius, color);
}

void Canvas::drawSegment(Vec2 from, Vec2 to, float radius, Color color, float piece) {
    if (radius <= 0) return;
    m_shapes.emplace_back(Segment{from, to, radius, color, std::max(piece, 0.f)});
    markChanged();
}

void Canvas::drawPolyline(std::span<const Vec2> points, float radius, Color color, bool closed) {
    for (size_t i = 1; i < points.size(); ++i) drawSegment(points[i - 1], points[i], radius, color);
    if (closed && points.size() > 2) drawSegment(points.back(), points.front(), radius, color);
}

void Canvas::drawCircle(Vec2 center, float radius, float lineRadius, Color color) {
    struct Ring {
        float radius;
        float fringe;
        Color color;
    };
    const float inner = radius - lineRadius, outer = radius + lineRadius;
    const Color clear = color.withAlpha(0);
    const Ring rings[] = {{inner, -0.5f, clear}, {inner, 0.5f, color}, {outer, -0.5f, color}, {outer, 0.5f, clear}};
    const int pieces = piecesPerQuarter(outer);
    Mesh mesh;
    const auto add = [&](int piece, const Ring& ring) {
        const Vec2 outward = direction(kQuarterTurn * (piece % (4 * pieces)) / pieces);
        mesh.corners.push_back({center + outward * ring.radius, ring.color});
        mesh.fringe.push_back(outward * ring.fringe);
    };
    for (int piece = 0; piece < 4 * pieces; ++piece) {
        for (size_t band = 0; band + 1 < std::size(rings); ++band) {
            for (const auto& [next, out] : {std::pair{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}}) {
                add(piece + next, rings[band + out]);
            }
        }
    }
    m_shapes.emplace_back(std::move(mesh));
    markChanged();
}

void Canvas::fillRoundedRect(const Rect& rect, float cornerRadius, Color color) {
    const float radius = std::max(0.f, std::min({cornerRadius, rect.width / 2, rect.height / 2}));
    const Rect core = rect.grown(-radius);
    const Vec2 centers[] = {{core.right(), core.top()}, {core.x, core.top()}, core.origin(), {core.right(), core.y}};
    const int pieces = piecesPerQuarter(radius);
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int piece = 0; piece <= pieces; ++piece) {
            outline.push_back(centers[corner] + radius * direction(kQuarterTurn * (corner * pieces + piece) / pieces));
        }
    }
    fillPolygon(outline, color);
}

void Canvas::fillPolygon(std::span<const Vec2> outline, Color color) {
    addPolygon(outline, color, true);
}

void Canvas::drawPolygonEdge(std::span<const Vec2> outline, Color color) {
    addPolygon(outline, color, false);
}

void Canvas::addPolygon(std::span<const Vec2> outline, Color color, bool withBody) {
    const std::vector<Vec2> points = normalizedOutline(outline);
    if (points.size() < 3) return;
    const std::vector<Vec2> outward = outwardSteps(points);

    // The body stops half a pixel inside the outline, and a band fades from there to half a pixel outside.
    Mesh mesh;
    const auto add = [&](size_t index, bool outside) {
        mesh.corners.push_back({points[index], outside ? color.withAlpha(0) : color});
        mesh.fringe.push_back(outward[index] * (outside ? 0.5f : -0.5f));
    };
    if (withBody) {
        for (const int index : triangulate(points)) add(index, false);
    }
    for (size_t from = 0; from < points.size(); ++from) {
        const size_t to = (from + 1) % points.size();
        for (const auto& [index, outside] :
             {std::pair{from, false}, {from, true}, {to, true}, {from, false}, {to, true}, {to, false}}) {
            add(index, outside);
        }
    }
    m_shapes.emplace_back(std::move(mesh));
    markChanged();
}

void Canvas::drawTriangles(std::vector<Corner> corners, std::shared_ptr<Texture> texture) {
    m_shapes.emplace_back(Mesh{std::move(corners), std::move(texture)});
    markChanged();
}

void Canvas::draw(Renderer& renderer, const Affine& world) {
    if (m_shapes.empty()) return;
    const float pixelsPerUnit = renderer.pixelsPerUnit(world);
    if (pixelsPerUnit <= 0) return;
    for (const auto& shape : m_shapes) {
        std::visit([&](const auto& each) { drawShape(renderer, world, pixelsPerUnit, each); }, shape);
    }
}

// A segment is a disc cut in two, with its middle column stretched between the halves.
void Canvas::drawShape(Renderer& renderer, const Affine& world, float pixelsPerUnit, const Segment& segment) {
    // A line thinner than a pixel would break up, so it is drawn a pixel wide and fainter.
    const float radius = std::max(segment.radius, 0.5f / pixelsPerUnit);
    const Color color = segment.color.withAlpha(static_cast<int>(segment.color.a * (segment.radius / radius)));
    const ShapeAtlas::Shape& disc = shapeAtlas().disc(radius * pixelsPerUnit);
    const float length = glm::distance(segment.from, segment.to);
    Vec2 way = length > 0 ? (segment.to - segment.from) / length : Vec2(1, 0);
    if (segment.piece > 0 && length > 0) {
        constexpr float kStep = 2 * std::numbers::pi_v<float> / kPieceTurnSteps;
        way = direction(std::round(std::atan2(way.y, way.x) / kStep) * kStep);
    }
    const Vec2 along = radius * way;
    const Affine placed = world * Affine{along.x, along.y, -along.y, along.x, segment.from.x, segment.from.y};

    const auto strip = [&](float left, float right, float uLeft, float uRight) {
        renderer.drawQuad(placed, {left, disc.rect.y, right - left, disc.rect.height}, disc.texture,
                          {uLeft, disc.uvBottomLeft.y}, {uRight, disc.uvTopRight.y}, color);
    };
    if (length == 0) return strip(disc.rect.x, disc.rect.right(), disc.uvBottomLeft.x, disc.uvTopRight.x);
    const float end = length / radius;
    const float uMiddle = (disc.uvBottomLeft.x + disc.uvTopRight.x) / 2;
    strip(disc.rect.x, 0, disc.uvBottomLeft.x, uMiddle);
    // The middle is one column of the disc, so its pieces paint what one strip would.
    const float piece = segment.piece / radius;
    const int pieces =
        piece > 0 ? static_cast<int>(std::clamp(std::ceil(end / piece), 1.f, static_cast<float>(kMostPieces))) : 1;
    for (int each = 0; each + 1 < pieces; ++each) {
        strip(static_cast<float>(each) * piece, static_cast<float>(each + 1) * piece, uMiddle, uMiddle);
    }
    strip(static_cast<float>(pieces - 1) * piece, end, uMiddle, uMiddle);
    strip(end, end + disc.rect.right(), uMiddle, disc.uvTopRight.x);
}

void Canvas::drawShape(Renderer& renderer, const Affine& world, float pixelsPerUnit, const Mesh& mesh) {
    // The fringe moves with the pixels per unit, which the place on the target sets: a mesh kept for the place is
    // laid as it was.
    Texture* texture = mesh.fringe.empty() ? mesh.texture.get() : nullptr;
    if (renderer.drawKept(world, texture, mesh.kept)) return;
    if (mesh.fringe.empty()) return renderer.drawTriangles(world, mesh.corners, texture, mesh.kept);
    m_fringed.assign(mesh.corners.begin(), mesh.corners.end());
    for (size_t i = 0; i < m_fringed.size(); ++i) m_fringed[i].position += mesh.fringe[i] / pixelsPerUnit;
    renderer.drawTriangles(world, m_fringed, nullptr, mesh.kept);
}

}  // namespace engine
