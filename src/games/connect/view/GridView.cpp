/*
 * Lays a square board round the middle of the screen and converts between points and cells.
 * Touches, cell centres, card and wooden frame are all measured from grid(), so they stay aligned
 * when the cell size changes. buildGround has to run before paintGround and showCrossings, which
 * only dress the sprites that it made.
 */
#include "games/connect/view/GridView.h"

#include <algorithm>

#include "core/state/RuntimeParam.h"
#include "engine/graphics/NineSlice.h"
#include "frame/skin/SkinRows.h"
#include "games/connect/view/Palette.h"
#include "games/connect/view/Skins.h"

namespace flow {
namespace {

constexpr float kGridWidth = 980;
/// How far the card and the wooden frame reach beyond the grid, and how deep the card's lip is.
constexpr float kCardMargin = 14;
constexpr float kWoodMargin = 50;
constexpr float kLip = 10;
constexpr float kDotShare = 0.85f;

}  // namespace

// Seven cells across give a side of 980 / 7 = 140 and a path radius of 23.8. With a margin of 1
// that is a board of five columns, 700 wide, with 140 left on each side for the ring.
BoardView::Metrics GridView::metricsFor(int cellsAcross) {
    const float side = kGridWidth / static_cast<float>(cellsAcross);
    return {.cell = {side, side}, .dotWidth = 0.7f * side, .pathRadius = 0.17f * side, .shadowDrop = 0.035f * side};
}

GridView::GridView(const Puzzle& puzzle, Size screen, int margin)
    : BoardView(puzzle, screen, metricsFor(puzzle.board().columns() + 2 * margin)) {}

Rect GridView::grid() const {
    // The columns measure both sides, so the board must have as many rows as columns.
    return Rect::around(size().center(), m_metrics.cell * static_cast<float>(board().columns()));
}

std::optional<Target> GridView::targetAt(Vec2 point, TouchPhase /*phase*/) const {
    if (!grid().grown(m_metrics.cell.width).contains(point)) return std::nullopt;
    const Vec2 place = (point - grid().origin()) / m_metrics.cell.width;
    // Clamping sends a stray touch to the nearest border cell. On five columns a place of 5.4
    // becomes 4, and one of -0.3 becomes 0.
    const auto index = [this](float along) { return std::clamp(static_cast<int>(along), 0, board().columns() - 1); };
    return Target{board().at(index(place.y), index(place.x))};
}

Vec2 GridView::centreOf(Target target) const {
    const Cell& cell = board().cell(target.node);
    return grid().origin() + (Vec2(cell.column, cell.row) + 0.5f) * m_metrics.cell.width;
}

void GridView::buildGround() {
    const Size card = grid().grown(kCardMargin).size();
    const auto picture = RuntimeParam::getSkinParamByName(skin::kBoard).frame;
    const auto background = engine::NineSlice::create(picture, {card.width, card.height + kLip});
    // Lowering the taller card by half the lip keeps its top edge 14 above the grid, so the whole
    // lip shows at the bottom.
    background->setPosition(grid().center() - Vec2(0, kLip / 2));
    addThemed(background, skin::kBoard);
    m_pBg = background.get();

    m_wood = addChild(engine::Sprite::create(), kGround);
    m_wood->setPosition(m_pBg->position());

    for (NodeId node = 0; node < board().nodeCount(); ++node) {
        if (board().isHorizontalHalf(node)) {
            addBridge(node);
        } else {
            addThemed(skinSprite(skin::kGrid, centreOf({node}), m_metrics.cell), skin::kGrid);
        }
    }
}

void GridView::paintGround() {
    // A Warps board keeps its card in the wood theme, where WarpsView lays wooden masks along the
    // edges instead.
    const bool framed = isWoodTheme() && board().kind() != BoardKind::Warps;
    m_pBg->setVisible(!framed);
    m_wood->setPicture(framed ? frame::kWoodPicture : "");
    m_wood->setSize(grid().grown(kWoodMargin).size());
}

void GridView::addBridge(NodeId half) {
    const Vec2 centre = centreOf({half});
    const auto cover = [&](Vec2 place) {
        return addChild(skinSprite(skin::kBridgeCover, place, m_metrics.cell), kBadges);
    };
    addThemed(skinSprite(skin::kBridge, centre, m_metrics.cell), skin::kBridge, kOverPaths);
    // A braced list is evaluated in order, so the shadow is added before the band that has to lie
    // over it in the same layer.
    m_covers.push_back({half, cover(centre - Vec2(0, m_metrics.shadowDrop)), cover(centre)});
}

engine::Ref<engine::Sprite> GridView::createPiece(Piece piece, NodeId node) const {
    if (piece == Piece::Dot) return skinSprite(skin::kDot, centreOf({node}), m_metrics.cell * kDotShare);
    return skinSprite(piece == Piece::Floor ? skin::kFloor : skin::kMark, centreOf({node}), m_metrics.cell);
}

void GridView::showCrossings() {
    for (const Cover& cover : m_covers) {
        const bool crossed = !paths().isEmpty(cover.half);
        cover.shadow->setVisible(crossed);
        cover.band->setVisible(crossed);
        // Colours are read only for a half that a path runs through; an empty one just hides its
        // cover.
        if (!crossed) continue;
        cover.shadow->setColor(shadowOf(colorAt(cover.half)));
        cover.band->setColor(colorAt(cover.half));
    }
}

}  // namespace flow
