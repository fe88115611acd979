/*
 * Turns boxes in space into flat, textured triangles in a node's plane. draw() first gathers the
 * faces that can be seen, then sorts them by depth, and last projects a grid of points over each
 * and hands its triangles to the renderer, so that nearer faces paint over farther ones. The axes
 * of sight are derived afresh from the camera by viewOf(). Camera::project() and draw() share one
 * projection, so a point asked for by a caller falls where the boxes show it.
 */
#include "engine/graphics/Perspective.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"

namespace engine {
namespace {

/// Nothing nearer to the eye than this, in design units, is drawn.
constexpr float kNearest = 1;

/// A face of an unturned box of half size 1: its outward normal, and the ways to its picture's right and top.
struct FaceAxes {
    Vec3 normal, right, up;
};

// The rows follow the order of Face, as the same index picks a face's picture and tint. In each,
// the cross product of right and up is the normal.
constexpr std::array<FaceAxes, 6> kFaces = {{
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
    {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
    {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
}};

struct View {
    Vec3 forward, right, up;
    float distance;
};

View viewOf(const Camera& camera) {
    const Vec3 sight = camera.target - camera.eye;
    const float distance = glm::length(sight);
    // With the eye on the target there is no direction to take, so it looks along -z. The distance
    // of 0 then scales all points onto the target.
    const Vec3 forward = distance > 0 ? sight / distance : Vec3(0, 0, -1);
    Vec3 right = glm::cross(forward, camera.up);
    // When `up` runs along the line of sight the product is zero and cannot be normalized, so the
    // x axis stands in for it.
    right = glm::length(right) > 0 ? glm::normalize(right) : glm::normalize(glm::cross(forward, Vec3(1, 0, 0)));
    return {forward, right, glm::cross(right, forward), distance};
}

Vec2 projected(const Camera& camera, const View& view, Vec3 point) {
    const Vec3 offset = point - camera.eye;
    // Held at the nearest depth, so that points beside or behind the eye neither divide by zero
    // nor come out mirrored. With the target 1000 away, a point 500 ahead is doubled and one 2000
    // ahead is halved.
    const float ahead = std::max(glm::dot(offset, view.forward), kNearest);
    const float scale = view.distance / ahead;
    return Vec2(camera.target) + Vec2(glm::dot(offset, view.right), glm::dot(offset, view.up)) * scale;
}

/// One face ready to paint, with its depth for the painter's order.
struct Facet {
    float depth;
    const Box* box;
    int face;
};

}  // namespace

float Camera::depth(Vec3 point) const {
    return glm::dot(point - eye, viewOf(*this).forward);
}

Vec2 Camera::project(Vec3 point) const {
    return projected(*this, viewOf(*this), point);
}

void Perspective::setCamera(const Camera& camera) {
    m_camera = camera;
    markChanged();
}

void Perspective::setBoxes(std::vector<Box> boxes) {
    m_boxes = std::move(boxes);
    markChanged();
}

void Perspective::setPieces(int pieces) {
    // At least 1, as draw() divides by it.
    m_pieces = std::max(1, pieces);
    markChanged();
}

void Perspective::draw(Renderer& renderer, const Affine& world) {
    const View view = viewOf(m_camera);
    const auto corner = [](const Box& box, const FaceAxes& axes, float across, float along) {
        const Vec3 half = box.size / 2.f;
        // Multiplied axis by axis: on a box of size 100, the front's lower right corner is (1, -1,
        // 1) * 50. The turn comes after the scaling, so the box keeps its shape.
        const Vec3 local = (axes.normal + axes.right * across + axes.up * along) * half;
        return box.center + box.turn * local;
    };

    std::vector<Facet> facets;
    for (const Box& box : m_boxes) {
        for (int face = 0; face < 6; ++face) {
            const FaceAxes& axes = kFaces[face];
            // Skips faces without area. A box of no depth loses its four sides but keeps its front
            // and back.
            if (glm::length(axes.right * box.size) * glm::length(axes.up * box.size) <= 0) continue;
            const Vec3 center = corner(box, axes, 0, 0);
            // Turned away from the eye, or flat to it.
            if (glm::dot(box.turn * axes.normal, m_camera.eye - center) <= 0) continue;
            // A face that reaches too near is dropped whole and not cut, since projected() would
            // hold its near corners at the nearest depth and bend it.
            const bool inFront = std::ranges::all_of(std::array{-1.f, 1.f}, [&](float across) {
                return std::ranges::all_of(std::array{-1.f, 1.f}, [&](float along) {
                    return glm::dot(corner(box, axes, across, along) - m_camera.eye, view.forward) >= kNearest;
                });
            });
            if (inFront) facets.push_back({glm::dot(center - m_camera.eye, view.forward), &box, face});
        }
    }
    // Sorted by the depth of the centres; being stable, it paints faces of equal depth in the same
    // order in every frame.
    std::ranges::stable_sort(facets, std::ranges::greater{}, &Facet::depth);

    // Each point of a face's grid is projected once, and shared by the pieces around it.
    std::vector<Corner> grid;
    std::vector<Corner> corners;
    // Four pieces make a grid of 5 by 5 points and 32 triangles.
    const float step = 2.f / m_pieces;
    const int side = m_pieces + 1;
    for (const Facet& facet : facets) {
        const Box& box = *facet.box;
        const FaceAxes& axes = kFaces[facet.face];
        const SpriteFrame& picture = box.pictures[facet.face];
        const Color tint = box.tints[facet.face];
        grid.clear();
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) {
                const float across = -1 + column * step, along = -1 + row * step;
                const Vec2 share((across + 1) / 2, (along + 1) / 2);
                grid.push_back({projected(m_camera, view, corner(box, axes, across, along)), tint,
                                picture.uvBottomLeft + (picture.uvTopRight - picture.uvBottomLeft) * share});
            }
        }
        const auto at = [&](int column, int row) { return grid[row * side + column]; };
        corners.clear();
        for (int row = 0; row < m_pieces; ++row) {
            for (int column = 0; column < m_pieces; ++column) {
                // Counterclockwise from the lower left, cut along the diagonal from a to c.
                const Corner a = at(column, row), b = at(column + 1, row);
                const Corner c = at(column + 1, row + 1), d = at(column, row + 1);
                corners.insert(corners.end(), {a, b, c, a, c, d});
            }
        }
        renderer.drawTriangles(world, corners, picture.texture.get());
    }
}

}  // namespace engine
