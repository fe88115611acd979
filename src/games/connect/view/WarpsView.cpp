/*
 * Surrounds the grid with cells that show where a path leaves the board and comes back. A warp
 * cell is known by its index in the board's warpCells(), and m_crossings is filled in the same
 * order, because showCrossings pairs the two by index. buildGround makes the ring, the card and
 * the masks, and paintGround then dresses the masks for the theme.
 */
#include "games/connect/view/WarpsView.h"

#include <algorithm>

#include "core/state/RuntimeParam.h"
#include "games/connect/view/Skins.h"

namespace flow {
namespace {

struct Side {
    Vec2 outwards;
    float rotation;  ///< Of a picture drawn for the left side.
    const char* woodMask;
};

/// By WarpsDirection.
const std::array<Side, 4> kSides{{
    {{0, 1}, 90, "flow_mask_shang.png"},
    {{0, -1}, 270, "flow_mask_xia.png"},
    {{-1, 0}, 0, "flow_mask_zuo.png"},
    {{1, 0}, 180, "flow_mask_you.png"},
}};

constexpr float kPortalShare = 1.15f;
constexpr float kMaskDepth = 1.2f;  ///< In cells.
constexpr int kPreviewOpacity = 50;
constexpr int kWoodMaskOpacity = 150;

const Side& sideOf(const WarpCell& warp) {
    return kSides[static_cast<std::size_t>(warp.side)];
}

bool crosses(const Path& path, const WarpCell& warp) {
    // Sorting both pairs makes the direction irrelevant: with near 4 and far 0, a path 3, 4, 0, 1
    // matches, and so does its reverse. A path that holds both nodes without stepping between them
    // does not.
    const auto isCrossing = [&](NodeId a, NodeId b) { return std::minmax(a, b) == std::minmax(warp.near, warp.far); };
    return std::ranges::adjacent_find(path, isCrossing) != path.end();
}

}  // namespace

std::optional<Target> WarpsView::targetAt(Vec2 point, TouchPhase phase) const {
    // GridView would pull a touch on the ring into the nearest border cell, so it is asked only
    // about points on the grid itself.
    if (grid().contains(point)) return GridView::targetAt(point, phase);
    for (int index = 0; index < std::ssize(board().warpCells()); ++index) {
        const Target target = Target::ofWarpCell(board(), index);
        if (Rect::around(centreOf(target), m_metrics.cell).contains(point)) return target;
    }
    return std::nullopt;
}

Vec2 WarpsView::centreOf(Target target) const {
    if (!target.warpCell) return GridView::centreOf(target);
    const WarpCell& warp = board().warpCells()[*target.warpCell];
    // The warp cell lies one cell beyond its near node; at a width of 140 a left one is moved by
    // (-140, 0).
    return GridView::centreOf({warp.near}) + sideOf(warp).outwards * m_metrics.cell.width;
}

void WarpsView::buildGround() {
    // The ring goes in before the base class adds the card, so that the card can cover its inner
    // edge.
    for (int index = 0; index < std::ssize(board().warpCells()); ++index) addWarpCell(index);
    GridView::buildGround();
    for (std::size_t side = 0; side < kSides.size(); ++side) {
        // Puts a mask's inner edge on the grid's edge: for a grid of 700 and cells of 140 the mask
        // is 168 deep and its middle lies 434 out, and 434 - 84 = 350.
        const float distance = (grid().width + kMaskDepth * m_metrics.cell.width) / 2;
        m_masks[side] = addChild(engine::Sprite::create(), kBadges);
        m_masks[side]->setPosition(grid().center() + kSides[side].outwards * distance);
    }
}

/// All of a warp cell but its bar lies under the card's edge.
void WarpsView::addWarpCell(int index) {
    const WarpCell& warp = board().warpCells()[index];
    const Vec2 centre = centreOf(Target::ofWarpCell(board(), index));
    const auto portal = skinSprite(skin::kWarp, centre, m_metrics.cell * kPortalShare);
    portal->setRotation(sideOf(warp).rotation);
    addThemed(portal, skin::kWarp);

    engine::Sprite* floor = addChild(skinSprite(skin::kFloor, centre, m_metrics.cell * 0.94f), kGround);
    if (paths().isDot(warp.far)) {
        engine::Sprite* preview = addChild(createPiece(Piece::Dot, warp.far), kGround);
        // createPiece places the dot at the far node, so it has to be moved over to the warp cell.
        preview->setPosition(centre);
        preview->setColor(colorAt(warp.far));
        preview->setOpacity(kPreviewOpacity);
    }

    // As thick as the path, so that the bar carries it on without a step.
    const Size barSize(m_metrics.cell.width, 2 * m_metrics.pathRadius);
    engine::Sprite* bar = addChild(skinSprite(skin::kWarpBar, centre, barSize), kOverPaths);
    bar->setRotation(sideOf(warp).rotation);
    // FloorTile hides the sprite when it is made, so the floor stays unseen until a path crosses.
    m_crossings.push_back({FloorTile(*floor), bar});
}

void WarpsView::paintGround() {
    GridView::paintGround();
    const float depth = kMaskDepth * m_metrics.cell.width;
    const float length = grid().width + (kMaskDepth - 1) * m_metrics.cell.width;
    for (std::size_t index = 0; index < kSides.size(); ++index) {
        const Side& side = kSides[index];
        engine::Sprite& mask = *m_masks[index];
        if (isWoodTheme()) {
            mask.setPicture(side.woodMask);
            // Wood has a picture for each side, so width and height are swapped instead of turning
            // the mask. The other themes turn one picture, whose size is given as for the left
            // side.
            mask.setSize(side.outwards.x == 0 ? Size(length, depth) : Size(depth, length));
            mask.setRotation(0);
            // The same sprite may still wear the tint and opacity of the other branch.
            mask.setColor(Color::white());
            mask.setOpacity(kWoodMaskOpacity);
        } else {
            mask.setPicture(RuntimeParam::getSkinParamByName(skin::kWarpMask).frame);
            mask.setSize({depth, length});
            mask.setRotation(side.rotation);
            paintAs(mask, skin::kWarpMask);
        }
    }
}

void WarpsView::addLines(NodeId from, NodeId to, std::vector<Line>& lines) const {
    if (!board().isWarp(from, to)) return GridView::addLines(from, to, lines);
    // The path runs off the board on both sides; the bars of the warp cells carry it on.
    const Vec2 start = centreOf({from});
    const Vec2 end = centreOf({to});
    // Points from the far end through the start and so off the board. At a cell width of 140 each
    // line is 91 long, 21 past the cell's edge, where a direct line would cut across the whole
    // board.
    const Vec2 out = glm::normalize(start - end) * 0.65f * m_metrics.cell.width;
    lines.push_back({start, start + out});
    lines.push_back({end, end - out});
}

void WarpsView::showCrossings() {
    for (std::size_t index = 0; index < m_crossings.size(); ++index) {
        const WarpCell& warp = board().warpCells()[index];
        // The test for an empty node comes first, so that a path is looked up only where there is
        // one.
        const bool lit = !paths().isEmpty(warp.near) && crosses(paths().of(paths().colourAt(warp.near)), warp);
        Crossing& crossing = m_crossings[index];
        // Calling this with nothing changed is cheap and does not restart the fade, as FloorTile
        // ignores a repeated request.
        crossing.floor.show(lit ? std::optional(colorAt(warp.near)) : std::nullopt, 0, emptyCell());
        crossing.bar->setVisible(lit);
        if (lit) crossing.bar->setColor(colorAt(warp.near));
    }
}

}  // namespace flow
