/*
 * Builds a tip from its layout, places it over the host and lets it remove itself when its
 * animation ends. The public functions differ only in how they choose the starting point, which
 * showTipAt takes in screen coordinates.
 */
#include "game_ui/common/FloatingTip.h"

#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Stage.h"
#include "game_ui/common/Dressing.h"

namespace game_ui {
namespace {

constexpr char kTipName[] = "floatingTip";
constexpr int kTipZ = 100;
constexpr float kGapAboveNode = 180;

void showTipAt(engine::Node& host, std::string_view textKey, Vec2 start, std::optional<float> bottom) {
    // A host has one tip at a time, found by its name. A new one replaces a tip that is still
    // floating.
    host.removeChild(kTipName);
    engine::Node* tip = host.addChild(engine::loadLayout("gameUI/floating_tip.csb"), kTipZ);
    tip->setName(kTipName);
    tip->setAnchor({0.5f, 0.5f});
    // The anchor is the tip's middle, so half its height is added: a bottom of 200 and a height of
    // 80 put the middle at 240. The tip is measured after it has joined the host.
    if (bottom) start.y = *bottom + tip->worldBounds().height / 2;
    tip->setPosition(host.toLocal(start));
    setTextKey(tip->get("text"), textKey);
    engine::Timeline::create(*tip)->play("float", [tip] { tip->removeFromParent(); });
}

}  // namespace

void showFloatingTip(engine::Node& host, std::string_view textKey, const engine::Node* above) {
    Vec2 start = engine::Stage::get().size().center();
    if (above) start.y = above->worldPosition().y + kGapAboveNode;
    showTipAt(host, textKey, start, std::nullopt);
}

void showFloatingTipAbove(engine::Node& host, std::string_view textKey, float bottom) {
    showTipAt(host, textKey, engine::Stage::get().size().center(), bottom);
}

void showVideoLoadingTip(engine::Node& host, const engine::Node* above) {
    showFloatingTip(host, "everyday_loadingTip", above);
}

}  // namespace game_ui
