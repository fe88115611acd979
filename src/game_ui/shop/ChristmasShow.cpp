/*
 * Runs the Christmas scene from Santa's entry to the next start pop-up. An animation event makes
 * the present tappable, and a tap opens ChristmasTip. After a purchase the coins popup leads to
 * finish; after a refusal the present first flies to the extra-box button.
 */
#include "game_ui/shop/ChristmasShow.h"

#include <utility>

#include "core/sound/SoundManager.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Notifications.h"
#include "game_ui/common/PointingHand.h"
#include "game_ui/common/WhileAlive.h"
#include "game_ui/rewards/GetCoinsLayer.h"
#include "game_ui/shop/PackOffer.h"

namespace game_ui {
namespace {

namespace act = engine::act;

/// The present's size as the top bar's button.
constexpr float kButtonScale = 7.0f / 22;

}  // namespace

bool ChristmasShow::init() {
    build({.layout = "version5.0/christmasShow.csb", .layer = "ChristmasShow"});
    // A fallback target in the corner, used unless setExtraBoxPosition replaces it after creation.
    m_extraBoxPosition = size().corner();
    m_hand = addChild(createPointingHand(0.5f));
    m_hand->setPosition(size().corner() * Vec2(0.55f, 0.38f));
    m_hand->setVisible(false);
    // The tap's own sound and guard are switched off because clickBoxFunc plays its sounds and
    // keeps out repeated taps itself.
    onTap("center", [this] { clickBoxFunc(); }, {.sound = std::nullopt, .guarded = false});

    auto& santa = get<engine::Skeleton>("santa");
    santa.onEvent([this](const std::string& name) { onSantaEvent(name); });
    santa.play("Santa");
    timeline().play("open");
    core::play(Sfx::SantaIn);
    return true;
}

void ChristmasShow::onSantaEvent(const std::string& name) {
    // "Santa" is an event here, though the animation started in init has the same name. Taps
    // before it have no effect.
    if (name == "Santa") {
        m_boxTappable = true;
        m_hand->setVisible(true);
    }
    if (name == "End") get<engine::Skeleton>("santa").play("BoxRock", true);
    if (name == "out") core::play(Sfx::SantaOut);
}

void ChristmasShow::clickBoxFunc() {
    // Reads and clears the flag in one step, so a second tap cannot open another offer.
    if (!std::exchange(m_boxTappable, false)) return;
    core::play(Sfx::Button);
    core::play(Sfx::ChristmasBox);
    // Moves on from the due state alone, so that a pack already marked as bought is not set back
    // to shown.
    if (core::store().get(key::kChristmasState) == key::kEventDue)
        core::store().set(key::kChristmasState, key::kEventShown);
    m_hand->setVisible(false);

    ChristmasTip* offer = runningScene().addChild(ChristmasTip::create(), PackOffer::kZOrder);
    // An offer that could not be made counts as declined, so the scene still reaches its end.
    if (!offer) return christmasTipBack();
    offer->setBackFunc(whileAlive(this, [this](int coins, int /*kind*/) { coinsBackFunc(coins); }));
    offer->setCloseFunc(whileAlive(this, [this] { christmasTipBack(); }));
}

void ChristmasShow::coinsBackFunc(int coins) {
    // The caller's function runs before finish, which removes this node and with it the stored
    // callback.
    GetCoinsLayer::show(coins, whileAlive(this, [this, coins] {
                            if (m_getCoinsFunc) m_getCoinsFunc(coins);
                            finish();
                        }));
}

void ChristmasShow::christmasTipBack() {
    auto& santa = get<engine::Skeleton>("santa");
    santa.play("Box");
    // The button's position is given in world coordinates, but moveTo works in those of the
    // parent.
    const Vec2 button = santa.parent()->toLocal(m_extraBoxPosition);
    // The button is announced after 0.5 + 0.5 + 0.5 = 1.5 seconds. The fade then takes 0.1, and
    // finish follows 0.3 after the announcement, when the fade is over.
    santa.run(act::sequence({
        act::delay(0.5f),
        act::together(
            {act::scaleTo(0.5f, kButtonScale, engine::Ease::BackIn), act::moveTo(0.5f, button, engine::Ease::BackIn)}),
        // The present rests on the button for a moment before the button itself takes its place.
        act::delay(0.5f),
        act::call([this] {
            engine::notify(msg::kShowExtraBox);
            root().run(act::fadeOut(0.1f));
            after(0.3f, [this] { finish(); });
        }),
    }));
}

void ChristmasShow::finish() {
    // This show gives up its place as an open layer before the next pop-up is requested. The
    // removal comes last, as the object may not outlive it.
    m_openLayer.leave();
    globalData().showStartLayerPop();
    removeFromParent();
}

}  // namespace game_ui
