/*
 * Draws a board on three faces of a cube and finds the cell under a point. planeOf gives the
 * transform from column and row on a face to the screen; centres and path bends apply it, and
 * touches apply its inverse. Pictures are sized apart from it, by the number of columns, so a new
 * face width needs new picture scales too.
 */
#include "games/connect/view/CubeView.h"

#include <array>
#include <cmath>

#include "games/connect/view/Skins.h"

namespace flow {
namespace {

constexpr float kFaceWidth = 495.6f;
constexpr float kCos30 = 0.8660254f;
/// Of its lowest corner, whatever the screen.
constexpr float kBaseY = 325;

/// The outline is the larger, so that it shows as lines between the surfaces.
constexpr float kOutlineScale = 4.23f;
constexpr float kSurfaceScale = 3.93f;
constexpr float kDotScale = 3;
constexpr int kFloorOpacity = 60;
constexpr char kDotPicture[] = "flow3dspot.png";

struct FaceLook {
    const char* surface;
    const char* outline;
    float dotRotation;
    float shade;  ///< The light comes from above and a little from the left.
};

/// By Flow3dDir. The left face is the right one mirrored.
constexpr std::array<FaceLook, 3> kFaces{{
    {"flow3dRight.png", "flow3dRightFloor.png", -120, 0.04f},
    {"flow3dRight.png", "flow3dRightFloor.png", 120, 0.1f},
    {"flow3dUp.png", "flow3dUpFloor.png", 0, 0},
}};

const FaceLook& lookOf(Flow3dDir face) {
    return kFaces[static_cast<std::size_t>(face)];
}

}  // namespace

// The width is a cell's horizontal extent. Its slanted edges rise at 30 degrees, so dividing by
// the cosine gives their length, which upright edges share. A size of 5 gives a width of 99.12, a
// height of about 114.5 and a path radius of 9.
BoardView::Metrics CubeView::metricsFor(int size) {
    const auto cells = static_cast<float>(size);
    const float width = kFaceWidth / cells;
    return {
        .cell = {width, width / kCos30}, .dotWidth = 0.62f * width, .pathRadius = 45 / cells, .shadowDrop = 10 / cells};
}

Affine CubeView::planeOf(Flow3dDir face) const {
    const auto cells = static_cast<float>(board().columns());
    const Vec2 up(0, m_metrics.cell.height);
    const Vec2 falling(m_metrics.cell.width, -up.y / 2);
    const Vec2 rising(m_metrics.cell.width, up.y / 2);
    // The three faces meet here, one full cube edge above the lowest corner. Each origin below is
    // the outer corner of column 0, row 0: the lower left of the left face, the cube's lowest
    // corner for the right face, and the leftmost corner of the top.
    const Vec2 sharedCorner = Vec2(size().width / 2, kBaseY) + up * cells;

    const auto plane = [](Vec2 origin, Vec2 column, Vec2 row) {
        return Affine{column.x, column.y, row.x, row.y, origin.x, origin.y};
    };
    if (face == Flow3dDir::Left) return plane(sharedCorner - (falling + up) * cells, falling, up);
    if (face == Flow3dDir::Right) return plane(sharedCorner - up * cells, rising, up);
    return plane(sharedCorner - falling * cells, falling, rising);
}

std::optional<Target> CubeView::targetAt(Vec2 point, TouchPhase /*phase*/) const {
    for (const Flow3dDir face : {Flow3dDir::Left, Flow3dDir::Right, Flow3dDir::Up}) {
        const Vec2 place = planeOf(face).inverted().apply(point);
        // Rounding down keeps points just outside a face off it: -0.3 becomes -1 and misses, where
        // a plain cast would give 0 and hit the first column.
        const NodeId node =
            board().at(static_cast<int>(std::floor(place.y)), static_cast<int>(std::floor(place.x)), face);
        if (node != kNoNode) return Target{node};
    }
    return std::nullopt;
}

Vec2 CubeView::centreOf(Target target) const {
    const Cell& cell = board().cell(target.node);
    return planeOf(cell.face).apply(Vec2(cell.column, cell.row) + 0.5f);
}

engine::Ref<engine::Sprite> CubeView::spriteOn(NodeId node, const char* picture, float scale) const {
    auto sprite = engine::Sprite::create(picture);
    sprite->setSize(sprite->size() * (scale / static_cast<float>(board().columns())));
    sprite->setPosition(centreOf({node}));
    sprite->setFlipped(board().cell(node).face == Flow3dDir::Left);
    return sprite;
}

void CubeView::buildGround() {
    for (NodeId node = 0; node < board().nodeCount(); ++node) {
        const Flow3dDir face = board().cell(node).face;
        // Every outline lies a layer below the surfaces, since it is larger than its own and could
        // otherwise cover part of a neighbour's.
        m_tiles.push_back({face, addChild(spriteOn(node, lookOf(face).outline, kOutlineScale), kGround - 1),
                           addChild(spriteOn(node, lookOf(face).surface, kSurfaceScale), kGround)});
    }
}

void CubeView::paintGround() {
    const Color outline = skinColor(skin::kGrid);
    const Color surface = skinColor(skin::kBoard);
    for (const Tile& tile : m_tiles) {
        tile.outline->setColor(outline.mixed(Color::black(), lookOf(tile.face).shade));
        tile.surface->setColor(surface.mixed(Color::black(), lookOf(tile.face).shade));
    }
}

engine::Ref<engine::Sprite> CubeView::createPiece(Piece piece, NodeId node) const {
    const FaceLook& look = lookOf(board().cell(node).face);
    if (piece == Piece::Dot) {
        auto dot = spriteOn(node, kDotPicture, kDotScale);
        dot->setRotation(look.dotRotation);
        return dot;
    }
    auto tile = spriteOn(node, look.surface, kSurfaceScale);
    if (piece == Piece::Mark) {
        paintAs(*tile, skin::kMark);
    } else {
        tile->setOpacity(kFloorOpacity);
    }
    return tile;
}

void CubeView::addLines(NodeId from, NodeId to, std::vector<Line>& lines) const {
    const Cell& first = board().cell(std::min(from, to));
    const Cell& second = board().cell(std::max(from, to));
    if (first.face == second.face) return BoardView::addLines(from, to, lines);
    // A path between faces bends at the middle of the edge its two cells share. This relies on
    // nodes being numbered by face: left, then right, then top. From column 4, row 2 of the left
    // face to the right face, on a board of size 5, the bend is at column 5, row 2.5 of the left
    // plane.
    const Vec2 edgeMiddle = second.face == Flow3dDir::Up ? Vec2(0.5f, 1) : Vec2(1, 0.5f);
    const Vec2 bend = planeOf(first.face).apply(Vec2(first.column, first.row) + edgeMiddle);
    lines.push_back({centreOf({from}), bend});
    lines.push_back({bend, centreOf({to})});
}

}  // namespace flow
