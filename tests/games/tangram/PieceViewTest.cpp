/*
 * Checks the geometry behind a tangram piece's look: patternTriangles, which cuts a tiled picture
 * to the piece's polygons, and outlineOf, which joins the polygons into their outer edge. The
 * first is tested by sampling points: the helpers sideOf and inPolygon work out on their own
 * whether a point should be covered, and the triangles that come back must agree and give the
 * right place in the texture. The outline is compared corner by corner, after fromLowest has given
 * each loop a fixed start.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/graphics/Image.h"
#include "engine/graphics/Texture.h"
#include "games/tangram/PieceView.h"

namespace tangram {
namespace {

using engine::Corner;

// Twice the signed area of the triangle that a and b span: positive when b lies counter-clockwise
// from a.
float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Which side of each edge, or zero when too near one to tell.
int sideOf(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
    // Dividing by the whole triangle's signed value makes the three results weights that add up to
    // 1, and cancels the direction of the corners, so clockwise and counter-clockwise triangles
    // give the same answer. The triangle must have an area, or this divides by zero.
    const float total = cross(b - a, c - a);
    const float ab = cross(b - a, point - a) / total, bc = cross(c - b, point - b) / total,
                ca = cross(a - c, point - c) / total;
    constexpr float kNear = 1e-4f;
    if (std::abs(ab) < kNear || std::abs(bc) < kNear || std::abs(ca) < kNear) return 0;
    return ab > 0 && bc > 0 && ca > 0 ? 1 : -1;
}

bool inPolygon(Vec2 point, const Polygon& polygon, bool& near) {
    bool inside = false;
    // Splits the polygon into a fan of triangles from corner 0, which is only right for convex
    // polygons. `near` is set but never cleared here, so the caller has to start it at false;
    // points on the fan's inner diagonals set it too.
    for (std::size_t k = 1; k + 1 < polygon.size(); ++k) {
        const int side = sideOf(point, polygon[0], polygon[k], polygon[k + 1]);
        near = near || side == 0;
        inside = inside || side > 0;
    }
    return inside;
}

TEST(PatternTriangles, CoverTheOutlineWhereATileShowsItsPictureOnceWithThePicturesOwnPlace) {
    // A picture of 10 by 10 whose texture holds only the part from (1, 2), 8 by 6, tiled at twice its size.
    engine::SpriteFrame tile{.texture = engine::Texture::fromImage(engine::Image(16, 16, Color::white())),
                             .uvBottomLeft = {0.1f, 0.9f},
                             .uvTopRight = {0.6f, 0.2f},
                             .size = {10, 10},
                             .trimmed = {1, 2, 8, 6}};
    // A picture of 10 at scale 2 repeats every 20 units, and the texture fills only 2 to 18 across
    // and 4 to 16 up in each repeat; the rest must stay uncovered.
    constexpr float kScale = 2;
    const Color colour = Color::white().withAlpha(75);
    const struct {
        const char* shape;
        std::vector<Polygon> polygons;
        Rect box;
    } cases[] = {
        {"a triangle within one tile's picture", {{{5, 6}, {15, 6}, {5, 14}}}, {0, 0, 20, 20}},
        {"a square over four tiles, clockwise", {{{0, 0}, {0, 40}, {40, 40}, {40, 0}}}, {0, 0, 40, 40}},
        {"a quad cut across tiles", {{{3, 5}, {37, 9}, {30, 35}, {6, 30}}}, {0, 0, 40, 40}},
        {"two triangles that share an edge, from a box that starts aside",
         {{{10, 10}, {50, 10}, {50, 45}}, {{10, 10}, {50, 45}, {10, 45}}},
         {5, 5, 50, 45}},
    };
    for (const auto& [shape, polygons, box] : cases) {
        SCOPED_TRACE(shape);
        const std::vector<Corner> corners = patternTriangles(polygons, box, tile, kScale, colour);
        ASSERT_EQ(corners.size() % 3, 0u);
        for (const Corner& corner : corners) ASSERT_EQ(corner.color, colour);
        int covered = 0;
        // Points off every edge's grid, so that none lies on an edge.
        for (float x = box.x + 0.013f; x < box.right(); x += 0.37f) {
            for (float y = box.y + 0.029f; y < box.top(); y += 0.41f) {
                const Vec2 point{x, y};
                bool near = false;
                const bool inOutline = std::ranges::any_of(
                    polygons, [&](const Polygon& polygon) { return inPolygon(point, polygon, near); });
                // Where in its tile the point lies, and whether the texture holds it.
                const Vec2 step = tile.size.corner() * kScale;
                // Tiles are counted from the box's corner, not from zero. With the box at 5 and x
                // = 30, the offset is 25, less one step of 20 is 5; 5 / 2 = 2.5 in the picture and
                // (2.5 - 1) / 8 = 0.1875 of the texture.
                const Vec2 within = point - box.origin() - glm::floor((point - box.origin()) / step) * step;
                const Vec2 inPicture = (within / kScale - tile.trimmed.origin()) / tile.trimmed.size().corner();
                const bool shown = inPicture.x > 0 && inPicture.x < 1 && inPicture.y > 0 && inPicture.y < 1;
                int hits = 0;
                for (std::size_t t = 0; t < corners.size(); t += 3) {
                    const Corner &a = corners[t], &b = corners[t + 1], &c = corners[t + 2];
                    const int side = sideOf(point, a.position, b.position, c.position);
                    near = near || side == 0;
                    if (side <= 0) continue;
                    ++hits;
                    // The picture's place, read as the triangle spreads it.
                    const float total = cross(b.position - a.position, c.position - a.position);
                    // The weight of corner a comes from the edge opposite it, b to c, and that of
                    // b from c to a; c takes what is left of 1.
                    const float wa = cross(c.position - b.position, point - b.position) / total;
                    const float wb = cross(a.position - c.position, point - c.position) / total;
                    const Vec2 uv = a.uv * wa + b.uv * wb + c.uv * (1 - wa - wb);
                    const Vec2 expected = tile.uvBottomLeft + (tile.uvTopRight - tile.uvBottomLeft) * inPicture;
                    EXPECT_NEAR(uv.x, expected.x, 1e-4f);
                    EXPECT_NEAR(uv.y, expected.y, 1e-4f);
                }
                // Rounding could put a point this close to an edge on either side, so it is not
                // judged.
                if (near) continue;
                // Exactly one hit catches gaps and overlapping triangles alike.
                EXPECT_EQ(hits, inOutline && shown ? 1 : 0) << "at " << x << ", " << y;
                covered += hits;
            }
        }
        // Keeps the test from passing on an empty result or with nearly all points skipped.
        EXPECT_GT(covered, 50);
    }
}

TEST(PatternTriangles, AWholeTileInsideTheOutlineIsTheTileItself) {
    engine::SpriteFrame tile =
        engine::SpriteFrame::whole(engine::Texture::fromImage(engine::Image(8, 8, Color::white())));
    const std::vector<Corner> corners =
        patternTriangles({{{0, 0}, {8, 0}, {8, 8}, {0, 8}}}, {0, 0, 8, 8}, tile, 1, Color::white());
    ASSERT_EQ(corners.size(), 6u);
    // The square comes as two triangles fanned from its first corner: corners 0, 1, 2 and then 0,
    // 2, 3.
    const Vec2 expected[] = {{0, 0}, {8, 0}, {8, 8}, {0, 0}, {8, 8}, {0, 8}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        EXPECT_EQ(corners[i].position, expected[i]);
        EXPECT_EQ(corners[i].uv, tile.uvBottomLeft + (tile.uvTopRight - tile.uvBottomLeft) * expected[i] / 8.f);
    }
    // An empty frame has no texture to show, so no triangles are expected.
    EXPECT_TRUE(patternTriangles({{{0, 0}, {8, 0}, {8, 8}}}, {0, 0, 8, 8}, {}, 1, Color::white()).empty());
}

/// The loop from its lowest, leftmost corner, so that loops that go the same way compare equal.
Polygon fromLowest(Polygon loop) {
    const auto lowest =
        std::ranges::min_element(loop, [](Vec2 a, Vec2 b) { return a.y < b.y || (a.y == b.y && a.x < b.x); });
    // Rotating keeps the direction of the loop, so a clockwise result still fails the comparison.
    // An empty loop stays empty.
    std::ranges::rotate(loop, lowest);
    return loop;
}

TEST(OutlineOf, GoesRoundTheOuterEdgesOnceCounterClockwise) {
    struct Case {
        const char* what;
        std::vector<Polygon> polygons;
        std::vector<Polygon> outline;
    };
    // In the third case the large triangle's long side runs from (4, 0) to (0, 4) while the small
    // ones meet at (2, 2) halfway along it, so edges must cancel in parts. Polygons joined at a
    // corner only give no outline at all.
    const Case cases[] = {
        {"a clockwise triangle", {{{0, 0}, {0, 2}, {2, 0}}}, {{{0, 0}, {2, 0}, {0, 2}}}},
        {"a square cut on its diagonal, its halves either way round",
         {{{0, 0}, {2, 0}, {2, 2}}, {{0, 0}, {0, 2}, {2, 2}}},
         {{{0, 0}, {2, 0}, {2, 2}, {0, 2}}}},
        {"two small triangles along the long side of a large one",
         {{{0, 0}, {4, 0}, {0, 4}}, {{4, 0}, {4, 2}, {2, 2}}, {{2, 2}, {2, 4}, {0, 4}}},
         {{{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}}}},
        {"two triangles that touch at a corner", {{{0, 0}, {1, 0}, {1, 1}}, {{1, 1}, {2, 1}, {2, 2}}}, {}},
    };
    for (const Case& each : cases) {
        std::vector<Polygon> outline = outlineOf(each.polygons);
        for (Polygon& loop : outline) loop = fromLowest(std::move(loop));
        EXPECT_EQ(outline, each.outline) << each.what;
    }
}

}  // namespace
}  // namespace tangram
