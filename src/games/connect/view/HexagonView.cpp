/*
 * Sets out interlocking columns of hexagons, the odd ones half a cell further up, and finds the
 * cell under a finger by its distance from the centres. centreOf alone holds the layout: touches,
 * pieces, cells and card all ask it, so a change there reaches them together.
 */
#include "games/connect/view/HexagonView.h"

#include "games/connect/view/Palette.h"
#include "games/connect/view/Skins.h"

namespace flow {
namespace {

/// Divided by the number of columns, this is the size of a cell.
constexpr Size kFrame(1100, 946);
/// Columns interlock by a quarter of a cell.
constexpr float kColumnPitch = 0.75f;
constexpr float kDotShare = 0.85f;
constexpr float kCardMargin = 14;
constexpr float kLip = 10;

}  // namespace

BoardView::Metrics HexagonView::metricsFor(int columns) {
    // Five columns give cells of 220 by 189.2. The other sizes follow the height, the shorter
    // side, so that they fit within the hexagon.
    const Size cell = kFrame * (1.f / static_cast<float>(columns));
    return {.cell = cell,
            .dotWidth = 0.66f * cell.height,
            .pathRadius = 0.15f * cell.height,
            .shadowDrop = 0.035f * cell.height};
}

std::optional<Target> HexagonView::targetAt(Vec2 point, TouchPhase phase) const {
    const auto distanceTo = [&](NodeId node) { return glm::distance(point, centreOf({node})); };
    std::optional<Target> nearest;
    for (NodeId node = 0; node < board().nodeCount(); ++node) {
        // The circles of a move have half a cell's height as radius and neighbouring centres lie
        // at least about a height apart, so a finger between cells hits neither.
        const bool hit = phase == TouchPhase::Began ? Rect::around(centreOf({node}), m_metrics.cell).contains(point)
                                                    : distanceTo(node) < m_metrics.cell.height / 2;
        if (hit && (!nearest || distanceTo(node) < distanceTo(nearest->node))) nearest = Target{node};
    }
    return nearest;
}

Vec2 HexagonView::centreOf(Target target) const {
    const Cell& cell = board().cell(target.node);
    // On a board of even width the odd columns stand out at the top.
    const float overhang = board().columns() % 2 == 0 ? 0.5f : 0;
    // Four columns and four rows reach from 0 to 3.5 in height, so the middle is (1.5, 1.75). With
    // five of each the overhang is left out and the middle is (2, 2).
    const Vec2 middle = (Vec2(board().columns() - 1, board().rows() - 1) + Vec2(0, overhang)) / 2.f;
    const Vec2 place = Vec2(cell.column, cell.row) + Vec2(0, cell.column % 2) / 2.f - middle;
    return size().center() + place * Vec2(kColumnPitch, 1) * m_metrics.cell.corner();
}

/// The card is made of larger hexagons that run together.
void HexagonView::buildGround() {
    // At a cell height of 189.2 the factor is 1.07 + 28 / 189.2, about 1.22, enough for
    // neighbouring patches to overlap and close the gaps.
    const Size patch = m_metrics.cell * (1.07f + 2 * kCardMargin / m_metrics.cell.height);
    const auto addPatches = [&](Node& group) {
        // The patches stay white so that a colour set on the group reaches them unaltered.
        group.setCascadeColor(true);
        for (NodeId node = 0; node < board().nodeCount(); ++node) {
            group.addChild(skinSprite(skin::kHexagon, centreOf({node}), patch))->setColor(Color::white());
        }
    };
    m_lip = addChild(Node::create(), kGround);
    m_lip->setPositionY(-kLip);
    addPatches(*m_lip);
    const auto card = Node::create();
    addPatches(*card);
    addThemed(card, skin::kBoard);

    for (NodeId node = 0; node < board().nodeCount(); ++node) {
        addThemed(skinSprite(skin::kHexagon, centreOf({node}), m_metrics.cell), skin::kHexagon);
    }
}

void HexagonView::paintGround() {
    // The lip is not registered with addThemed, so its shade has to be derived from the card's
    // colour here.
    m_lip->setColor(shadowOf(skinColor(skin::kBoard)));
}

engine::Ref<engine::Sprite> HexagonView::createPiece(Piece piece, NodeId node) const {
    if (piece == Piece::Dot) return skinSprite(skin::kHexagonDot, centreOf({node}), m_metrics.cell * kDotShare);
    return skinSprite(piece == Piece::Floor ? skin::kHexagonFloor : skin::kHexagonMark, centreOf({node}),
                      m_metrics.cell);
}

}  // namespace flow
