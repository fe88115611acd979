#include "game_ui/common/Taps.h"

#include "core/sound/SoundManager.h"
#include "core/state/UIGlobalData.h"
#include "engine/widgets/Widget.h"

namespace game_ui {
namespace {

constexpr char kHoldTimer[] = "m_ifClick";

}  // namespace

void bindTap(engine::Widget& widget, std::function<void()> action, Tap tap) {
    bindTap(widget, std::move(action), tap, [] { return globalData().m_ifClick; });
}

void bindTap(engine::Widget& widget, std::function<void()> action, Tap tap, std::function<bool()> allowed) {
    widget.onTap([action = std::move(action), tap, allowed = std::move(allowed)] {
        if (tap.guarded && !allowed()) return;
        if (tap.sound) core::play(*tap.sound);
        action();
    });
}

void holdClicks(engine::Node& owner, float seconds) {
    globalData().m_ifClick = false;
    owner.after(seconds, kHoldTimer, [] { globalData().m_ifClick = true; });
}

void dropClickHold(engine::Node& owner) {
    owner.cancel(kHoldTimer);
}

}  // namespace game_ui
