/*
 * Shows or hides two offer boxes from stored state and from messages, opens the pack offer behind
 * each, and passes the coins it brings to the purse. The first box's time plate is moved out to
 * the screen at construction, so update() has to keep running for the plate to follow its box.
 * clearWidth() measures the boxes as they stand when it is called.
 */
#include "frame/hud/OfferBoxes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/Label.h"
#include "engine/scene/Stage.h"
#include "frame/hud/Purse.h"
#include "game_ui/common/LanguageSkins.h"
#include "game_ui/common/WhileAlive.h"
#include "game_ui/shop/PackOffer.h"

namespace frame {
namespace {

constexpr int kStarterPackZ = 30;
constexpr int kHolidayPackZ = 40;

/// How much of `node` shows through the fading of its ancestors below `screen`, from 0 to 255.
int opacityWithin(const engine::Node& node, const engine::Node& screen) {
    float seen = static_cast<float>(node.opacity()) / 255;
    // The walk stops short of `screen`, which is the plate's own parent and so must not be counted
    // here. Opacities multiply: a box at 128 in a group at 128 gives 128 * 128 / 255, rounded to
    // 64.
    for (const engine::Node* up = node.parent(); up && up != &screen && up->cascadesOpacity(); up = up->parent()) {
        seen *= static_cast<float>(up->opacity()) / 255;
    }
    return static_cast<int>(std::lround(seen * 255));
}

void showBox(engine::Node& box, bool shown) {
    box.setVisible(shown);
    auto& present = box.get<engine::Skeleton>("spine");
    if (!shown) return present.stop();
    present.setSkin(game_ui::languageSkin());
    present.play("gift1", true);
}

}  // namespace

OfferBoxes::OfferBoxes(engine::Node& screen, engine::Node& group, Purse& purse, int timeZ)
    : m_screen(screen),
      m_pNewBox(group.get("newbox")),
      m_pOtherBox(group.get("otherbox")),
      m_pGiftCountDown(m_pNewBox.get<engine::Label>("time")),
      m_purse(purse) {
    // A tall board may reach up under the box, so its time, on a plate, is drawn above the board where it stands.
    if (engine::Node* plate = m_pNewBox.child("timePlate")) {
        // Read before the plate is detached: this is its place in the box's own space, which
        // placeTimePlate() maps to the screen.
        m_timeSpot = plate->position();
        m_pTimePlate = screen.addChild(plate->detach(), timeZ);
        placeTimePlate();
    }
    const auto checkGameGift = [this] { showBox(m_pNewBox, core::store().get(key::kNewPlayerBoxOnOffer)); };
    checkGameGift();
    showBox(m_pOtherBox, core::store().get(key::kChristmasState) == key::kEventShown);
    m_pOtherBox.get<engine::Skeleton>("spine").setTimeScale(0.5f);

    screen.observe(msg::kShowNewPlayerBox, checkGameGift);
    screen.observe(msg::kNoNewPlayerBox, [this] { showBox(m_pNewBox, false); });
    screen.observe(msg::kHideExtraBox, [this] { showBox(m_pOtherBox, false); });
}

void OfferBoxes::newplayCallBackFunc() {
    openOffer(game_ui::NewPlayerBoxLayer::create(), m_pNewBox, kStarterPackZ);
}

void OfferBoxes::otherCallBackFunc() {
    openOffer(game_ui::ChristmasTip::create(), m_pOtherBox, kHolidayPackZ);
}

void OfferBoxes::update() {
    if (m_pNewBox.isVisible()) m_pGiftCountDown.setText(game_ui::globalData().m_newPlayerBoxCountDownText);
    placeTimePlate();
}

void OfferBoxes::placeTimePlate() {
    if (!m_pTimePlate) return;
    // The plate is no longer a child of the box, so its visibility, place, scale and fading are
    // copied by hand.
    const bool shown = m_pNewBox.isShown();
    m_pTimePlate->setVisible(shown);
    if (!shown) return;
    m_pTimePlate->setPosition(m_screen.toLocal(m_pNewBox.toWorld(m_timeSpot)));
    m_pTimePlate->setScale(m_pNewBox.scale());
    m_pTimePlate->setOpacity(opacityWithin(m_pNewBox, m_screen));
}

// The part nearest to the middle, on either side, sets the limit for both sides. On a stage 1000
// wide, a part that starts at x 800 leaves 300, less the gap 284, so 568 in all. A part that lies
// across the middle makes `half` negative, which ends as 0.
float OfferBoxes::clearWidth(Rect band) const {
    constexpr float kGap = 16;
    const float middle = engine::Stage::get().size().width / 2;
    float half = middle;
    for (const engine::Node* box : {&m_pNewBox, &m_pOtherBox}) {
        if (!box->isShown()) continue;
        std::vector<const engine::Node*> parts{box};
        for (const auto& child : box->children()) parts.push_back(child.get());
        // The loop over the box's children misses the plate, which now hangs on the screen.
        if (box == &m_pNewBox && m_pTimePlate) parts.push_back(m_pTimePlate);
        for (const engine::Node* each : parts) {
            const Rect part = each->worldBounds();
            if (part.top() <= band.y || part.y >= band.top()) continue;
            half = std::min(half, part.right() < middle ? middle - part.right() : part.x - middle);
        }
    }
    return 2 * std::max(half - kGap, 0.f);
}

void OfferBoxes::openOffer(const engine::Ref<game_ui::PackOffer>& offer, engine::Node& box, int z) {
    if (!offer) return;
    offer->setBackFunc(game_ui::whileAlive(&m_screen, [this, &box](int coins, int /*kind*/) {
        // Counts on the pack's coins being stored already: with 350 in the store and 300 added,
        // the count starts from 50.
        m_purse.getCoinsAnim(core::store().get(key::kCoins) - coins, coins);
        showBox(box, false);
    }));
    game_ui::runningScene().addChild(offer, z);
}

}  // namespace frame
