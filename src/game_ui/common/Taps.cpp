/*
 * Puts a guard and a sound in front of button actions, and lets a node close that guard for a
 * time. The default guard reads the global `m_ifClick`, the same flag that `holdClicks` clears and
 * its timer sets again.
 */
#include "game_ui/common/Taps.h"

#include "core/sound/SoundManager.h"
#include "core/state/UIGlobalData.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Widget.h"

namespace game_ui {
namespace {

constexpr char kHoldTimer[] = "m_ifClick";
/// In front of everything in the scene, where touches are heard first. The watch draws nothing.
constexpr int kWatchZ = 1000;

}  // namespace

void bindTap(engine::Widget& widget, std::function<void()> action, Tap tap) {
    bindTap(widget, std::move(action), tap, [] { return globalData().m_ifClick; });
}

void bindTap(engine::Widget& widget, std::function<void()> action, Tap tap, std::function<bool()> allowed) {
    widget.onTap([action = std::move(action), tap, allowed = std::move(allowed)] {
        // The guard comes before the sound, so a refused tap is silent as well as without effect.
        if (tap.guarded && !allowed()) return;
        if (tap.sound) core::play(*tap.sound);
        action();
    });
}

void holdClicks(engine::Node& owner, float seconds) {
    // The flag is global: a hold stops guarded taps on other screens too, not just those under
    // `owner`.
    globalData().m_ifClick = false;
    owner.after(seconds, kHoldTimer, [] { globalData().m_ifClick = true; });
}

void dropClickHold(engine::Node& owner) {
    owner.cancel(kHoldTimer);
}

void watchTouches(engine::Node& owner, std::function<void()> touched) {
    engine::Node* watch = owner.addChild(engine::make<engine::Node>());
    watch->setGlobalZ(kWatchZ);
    watch->listenForTouches({.began = [touched = std::move(touched)](const engine::Touch&) {
        touched();
        return false;
    }});
}

}  // namespace game_ui
