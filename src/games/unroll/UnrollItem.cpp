/*
 * Builds one square tile from a ground picture chosen by its role, a track picture chosen by its
 * kind, and four rivets if it is not loose. `init` creates the sprites and keeps pointers to them,
 * and `refreshSkin` repaints those same sprites from their skin rows.
 */
#include "games/unroll/UnrollItem.h"

#include "frame/skin/SkinRows.h"
#include "games/unroll/rules/Level.h"

namespace {

/// A tile's picture leaves a narrow gap to the next tile on its right and above it.
constexpr float kGap = 5;
// A share of the picture's side, not a length, so the rivets keep their place at any cell size.
constexpr float kRivetInset = 0.14f;

const char* groundRow(UnrollItem::Role role) {
    switch (role) {
        case UnrollItem::Role::Loose: return "unroll_bg_canmove2";
        case UnrollItem::Role::Fixed: return "unroll_bg_nomove";
        case UnrollItem::Role::Begin: return "unroll_bg_qidian";
        case UnrollItem::Role::End: return "unroll_bg_zhongdian";
    }
    return "unroll_bg_canmove2";
}

}  // namespace

UnrollItem::UnrollItem(int kind, Role role, float cellSize) : m_kind(kind), m_role(role), m_cellSize(cellSize) {}

std::string UnrollItem::trackPicture(int kind) {
    using namespace unroll::kind;
    switch (kind) {
        case kUpDown: return "unroll_hint2.png";
        case kLeftRight: return "unroll_hint1.png";
        case kUpLeft: return "unroll_hint4.png";
        case kUpRight: return "unroll_hint3.png";
        case kDownRight: return "unroll_hint8.png";
        case kDownLeft: return "unroll_hint7.png";
        case kCapRight: return "unroll_hint6.png";
        case kCapUp: return "unroll_hint5.png";
        case kCapLeft: return "unroll_hint10.png";
        case kCapDown: return "unroll_hint9.png";
        // The empty name tells `init` to make no track sprite.
        default: return {};
    }
}

bool UnrollItem::init() {
    setSize({m_cellSize, m_cellSize});
    const float inner = m_cellSize - kGap;
    // For a cell of 100 the picture is 95 wide and its middle is 95 / 2 + 2.5 = 50, the centre of
    // the cell.
    const Vec2 middle(inner / 2 + kGap / 2);
    m_ground = addChild(frame::skinSprite(groundRow(m_role), middle, {inner, inner}));
    const std::string track = trackPicture(m_kind);
    if (!track.empty()) {
        m_track = addChild(engine::Sprite::create(track), 1);
        m_track->setPosition(middle);
        m_track->setSize({inner, inner});
    }
    if (m_role != Role::Loose) {
        for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            // Maps corner 0 to 0.14 and corner 1 to 0.86. In a cell of 100 the rivets sit at 15.8
            // and 84.2.
            const Vec2 at(kRivetInset + corner.x * (1 - 2 * kRivetInset),
                          kRivetInset + corner.y * (1 - 2 * kRivetInset));
            engine::Sprite* rivet = addChild(frame::skinSprite("unroll_circle", at * inner + Vec2(kGap / 2),
                                                               {m_cellSize * 0.12f, m_cellSize * 0.12f}),
                                             2);
            m_rivets.push_back(rivet);
        }
    }
    // Needed here for the track, which is made from a plain picture and gets its skin row in this
    // call.
    refreshSkin();
    return true;
}

// Needs `init` to have run, as the ground is used without a check; the track may be absent.
void UnrollItem::refreshSkin() {
    frame::paintAs(*m_ground, groundRow(m_role));
    if (m_track) frame::paintAs(*m_track, "unroll_item_color");
    for (engine::Sprite* rivet : m_rivets) frame::paintAs(*rivet, "unroll_circle");
}
