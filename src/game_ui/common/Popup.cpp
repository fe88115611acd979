/*
 * Moves a popup through Opening, Open, Closing and Closed, and keeps the shared `m_ifClick` in
 * step with it. Openings end in finishOpening and closings in finishClosing, whether a timer, an
 * animation or a direct call leads there. Taps count only while the state is Open.
 */
#include "game_ui/common/Popup.h"

#include <utility>

#include "core/sound/SoundManager.h"
#include "core/state/UIGlobalData.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Widget.h"

namespace game_ui {

Popup::~Popup() {
    // Only a popup caught in motion can still owe the flag; in the other states the finishing
    // steps have dealt with it.
    const bool moving = m_state == State::Opening || m_state == State::Closing;
    if (moving && m_clearsClick && m_openLayer.stateExists()) globalData().m_ifClick = true;
}

bool Popup::open(const Spec& spec) {
    build({.layout = spec.layout, .layer = spec.layer, .back = spec.back, .holiday = spec.holiday});
    m_state = State::Opening;
    // Without its layout it could never be closed. Going now also gives back a flag that the opener has cleared.
    if (root().children().empty()) return false;

    m_closingRange = spec.closing;
    m_dismissSound = spec.dismissSound;
    m_clearsClick = spec.clearsClick;
    m_setsClickWhenOpen = spec.setsClickWhenOpen;
    m_setsClickWhenClosed = spec.setsClickWhenClosed;
    m_removesItself = spec.removesItself;
    m_unasked = spec.unasked || Unasked::active();
    if (auto* button = root().find<engine::Widget>("close")) {
        onTap(*button, [this] { dismiss(); }, {.sound = m_dismissSound});
    }

    if (m_clearsClick) globalData().m_ifClick = false;
    timeline().setSpeed(spec.speed);
    const Callback opened = [this] { finishOpening(); };
    // A timer decides if `openAfter` is given or there is no opening animation; otherwise the last
    // frame does. With both a time and an animation, the frames play on without a callback, so
    // that the opening ends once.
    const bool timed = spec.openAfter || spec.opening.empty();
    if (timed) after(spec.openAfter.value_or(0), opened);
    if (!spec.opening.empty()) timeline().play(spec.opening, timed ? Callback{} : opened);
    return true;
}

void Popup::close(Callback then) {
    // A popup that was never opened is in the state Closed, so this returns for it too.
    if (isClosing()) return;
    if (m_closingRange.empty()) return closeAtOnce(std::move(then));
    m_state = State::Closing;
    dropClickHold(*this);
    if (m_clearsClick) globalData().m_ifClick = false;
    timeline().play(m_closingRange, [this, then = std::move(then)] { finishClosing(then); });
}

void Popup::closeAtOnce(Callback then) {
    if (!isClosing()) finishClosing(then);
}

bool Popup::takesTaps() const {
    return isOpen() && Screen::takesTaps();
}

void Popup::onBack() {
    if (m_dismissSound) core::play(*m_dismissSound);
    dismiss();
}

void Popup::finishOpening() {
    // A popup closed during its opening may still get this call, which must not turn it back to
    // Open.
    if (m_state != State::Opening) return;
    // One that leaves the flag alone lets the screen below go on, and so need not wait either.
    if (std::exchange(m_unasked, false) && m_clearsClick) {
        after(kSettleSeconds, "settle", [this] { finishOpening(); });
        return;
    }
    m_state = State::Open;
    if (m_setsClickWhenOpen) globalData().m_ifClick = true;
    onOpened();
}

void Popup::finishClosing(const Callback& then) {
    // Leaving the parent may drop the last reference, yet members are still used after that.
    const engine::Ref<Popup> keepAlive(this);
    m_state = State::Closed;
    // The callbacks come last, so that a popup which they open finds the list and the flag its own.
    m_openLayer.leave();
    // If another popup is on its way in and will set the flag itself, setting it here would let
    // taps through too early.
    if (m_setsClickWhenClosed && !isAnyOpening()) globalData().m_ifClick = true;
    if (m_removesItself) removeFromParent();
    if (m_closeFunc) m_closeFunc();
    if (then) then();
}

bool Popup::isAnyOpening() {
    bool found = false;
    runningScene().forEachNode([&](const engine::Node& node) {
        const auto* popup = dynamic_cast<const Popup*>(&node);
        if (popup && popup->m_state == State::Opening && popup->m_setsClickWhenOpen) found = true;
    });
    return found;
}

engine::Node& runningScene() {
    engine::Stage& stage = engine::Stage::get();
    // Without a scene, the overlay is the parent, so callers always get a node.
    return stage.scene() ? *stage.scene() : stage.overlay();
}

}  // namespace game_ui
