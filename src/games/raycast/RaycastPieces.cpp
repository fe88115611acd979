/*
 * Draws the three things that lie on the laser board: a cell, a block and a target. Each makes its
 * sprites in init(), which must run before any other method touches them, and takes new colours in
 * refreshSkin(). They hold only how they look: the layer tells them when a cell is previewed or
 * marked, a block can be moved or a target is lit.
 */
#include "games/raycast/RaycastPieces.h"

#include "base/ColorDistance.h"
#include "core/state/RuntimeParam.h"
#include "frame/skin/SkinRows.h"

namespace {

namespace act = engine::act;
using raycast::Kind;
using raycast::Level;

constexpr float kCell = static_cast<float>(Level::kCell);
/// Drawn larger than the quarter cell within which a ray lights it, to be seen.
constexpr float kTargetSize = kCell * 0.4f;
// The ring's widest size against its narrowest as it pulses.
constexpr float kRingGrowth = 1.15f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kBlinkSeconds = 0.5f;
// About half of the full 255, so that the cells show through a carried block.
constexpr int kDragOpacity = 125;
constexpr char kCellRow[] = "Lasers_bg";
constexpr char kHighlightRow[] = "Lasers_bg_hint";
constexpr char kTargetRow[] = "Lasers_circle";
constexpr char kRingRow[] = "Lasers_Ring";
constexpr char kEmblemRow[] = "Lasers_transfer";
constexpr char kRaisePicture[] = "raycastRaise.png";
/// How far the side of a block that may be taken shows under its foot, into the gap between the cells.
constexpr float kRaiseDrop = 10;
/// How much darker than the block its side is, at most and at least.
constexpr float kRaiseShade = 0.38f;
constexpr float kLeastRaiseShade = 0.1f;
/// How far, by `colors::deltaE`, the side stands from the board's ground on which it shows.
constexpr float kRaiseDistance = 12;
constexpr char kGroundRow[] = "Lasers_gamebg";

/// By kind, less one. A transfer block wears glass.
constexpr const char* kBodyRows[] = {"Lasers_reflect", "Lasers_black", "Lasers_transparency", "Lasers_refraction",
                                     "Lasers_transparency"};
// In the same order as kBodyRows, as both are indexed by the kind.
constexpr const char* kNailRows[] = {"nail_reflect", "nail_black", "nail_transparency", "nail_refraction",
                                     "nail_transfer"};

const char* bodyRow(Kind kind) {
    // Kinds count from 1, so 1 to 5 are the values that fit; 0 would read before the table.
    return kBodyRows[static_cast<int>(kind) - 1];
}

engine::Sprite* addCentred(engine::Node& parent, std::string_view row, int z) {
    engine::Sprite* sprite = parent.addChild(engine::Sprite::create(RuntimeParam::getSkinParamByName(row).frame), z);
    // The middle of a cell in the parent's own space, so the parent must be one cell in size with
    // its content laid out from the lower left.
    sprite->setPosition(kCell / 2, kCell / 2);
    frame::paintAs(*sprite, row);
    return sprite;
}

}  // namespace

RaycastBg::RaycastBg(int row, int column) : m_row(row), m_column(column) {}

bool RaycastBg::init() {
    setSize({kCell, kCell});
    m_body = addCentred(*this, kCellRow, 0);
    // The lesson's mark and the drag's preview share a picture but are separate sprites, so
    // switching one leaves the other as it was.
    m_marker = addCentred(*this, kHighlightRow, 1);
    m_preview = addCentred(*this, kHighlightRow, 2);
    m_marker->setVisible(false);
    m_preview->setVisible(false);
    return true;
}

void RaycastBg::setShowPreview(bool shown) {
    m_preview->setVisible(shown);
}

void RaycastBg::ShowPreviewByTutorial(bool shown) {
    // A blink may be cut short at any point, so visibility and opacity are both set afresh before
    // a new one starts.
    m_marker->stopAllActions();
    m_marker->setVisible(shown);
    m_marker->setOpacity(255);
    if (shown) m_marker->run(act::blink(kBlinkSeconds));
}

void RaycastBg::refreshSkin() {
    frame::paintAs(*m_body, kCellRow);
    frame::paintAs(*m_preview, kHighlightRow);
}

RaycastItem::RaycastItem(Kind kind, bool fixed) : m_kind(kind), m_fixed(fixed) {}

bool RaycastItem::init() {
    setSize({kCell, kCell});
    // Behind the body and 10 lower, so that only a strip of it shows beneath the block.
    m_raise = addChild(engine::Sprite::create(kRaisePicture), -1);
    m_raise->setName("raise");
    m_raise->setPosition(kCell / 2, kCell / 2 - kRaiseDrop);
    m_raise->setVisible(!m_fixed);
    m_body = addCentred(*this, bodyRow(m_kind), 0);
    // Stays null for the other kinds, which is why refreshSkin() tests it.
    if (m_kind == Kind::Transfer) m_emblem = addCentred(*this, kEmblemRow, 1);
    paintRaise();
    if (!m_fixed) return true;
    const char* row = kNailRows[static_cast<int>(m_kind) - 1];
    // At the quarter points, one nail to each corner. addCentred() first puts each in the middle,
    // and the next line moves it out.
    for (const Vec2& spot : {Vec2(0.25f, 0.25f), Vec2(0.75f, 0.25f), Vec2(0.75f, 0.75f), Vec2(0.25f, 0.75f)}) {
        engine::Sprite* nail = addCentred(*this, row, 2);
        nail->setPosition(spot * kCell);
        m_nails.push_back(nail);
    }
    return true;
}

void RaycastItem::paintRaise() {
    // In shade, unless so dark a side would sink into a dark ground: there a lighter one shows.
    const Color body = frame::skinColor(bodyRow(m_kind));
    const Color ground = frame::skinColor(kGroundRow);
    float shade = kRaiseShade;
    // Starts at 0.38 of black and takes off 0.02 a turn until the side stands out from the ground
    // by 12. It gives up near 0.1, after about fourteen turns, and then uses that lightest shade
    // even if it is still too close.
    while (shade > kLeastRaiseShade && colors::deltaE(body.mixed(Color::black(), shade), ground) < kRaiseDistance) {
        shade -= 0.02f;
    }
    m_raise->setColor(body.mixed(Color::black(), shade));
}

void RaycastItem::setMovable(bool movable) {
    m_raise->setVisible(movable);
}

void RaycastItem::getCopyImg(engine::Sprite& image) const {
    // The same picture is used for every drag, so the emblem of a transfer block carried earlier
    // has to go.
    image.removeAllChildren();
    image.setPicture(RuntimeParam::getSkinParamByName(bodyRow(m_kind)).frame);
    image.setColor(frame::skinColor(bodyRow(m_kind)));
    image.setOpacity(kDragOpacity);
    // Lets the emblem added below fade together with the body.
    image.setCascadeOpacity(true);
    if (m_kind != Kind::Transfer) return;
    engine::Sprite* emblem =
        image.addChild(engine::Sprite::create(RuntimeParam::getSkinParamByName(kEmblemRow).frame), 1);
    // Centred by the picture's own size, which setPicture() has just changed, and not by the
    // cell's.
    emblem->setPosition(image.size().width / 2, image.size().height / 2);
    emblem->setColor(frame::skinColor(kEmblemRow));
}

void RaycastItem::refreshSkin() {
    frame::paintAs(*m_body, bodyRow(m_kind));
    // Worked out again, since it depends on the block's colour and on the ground's, and a new skin
    // may change both.
    paintRaise();
    if (m_emblem) frame::paintAs(*m_emblem, kEmblemRow);
    for (engine::Sprite* nail : m_nails) frame::paintAs(*nail, kNailRows[static_cast<int>(m_kind) - 1]);
}

bool RaycastCircle::init() {
    m_target = addChild(engine::Sprite::create(RuntimeParam::getSkinParamByName(kTargetRow).frame));
    // Divides by the picture's width, so a target is 0.4 of a cell wide whatever picture the skin
    // brings.
    const float scale = kTargetSize / m_target->size().width;
    m_target->setScale(scale);
    m_ring = addChild(engine::Sprite::create(RuntimeParam::getSkinParamByName(kRingRow).frame));
    // Starts at the wide end of the pulse, so the first step shrinks it. For a cell of 100 the
    // ring goes between 64 and 73.6 wide, and there and back takes 0.6 seconds.
    m_ring->setScale(kRingGrowth * kTargetSize / m_ring->size().width * 1.6f);
    const float small = kTargetSize / m_ring->size().width * 1.6f;
    m_ring->run(act::forever(
        act::sequence({act::scaleTo(kPulseSeconds, small), act::scaleTo(kPulseSeconds, small * kRingGrowth)})));
    refreshSkin();
    return true;
}

void RaycastCircle::setIfIntersect(bool lit) {
    m_lit = lit;
    refreshSkin();
}

void RaycastCircle::refreshSkin() {
    // An unlit target is white in every skin; only a lit one takes the skin's colour.
    const Color color = m_lit ? frame::skinColor(kTargetRow) : Color::white();
    m_target->setColor(color);
    m_ring->setColor(color);
}
