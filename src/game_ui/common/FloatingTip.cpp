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

}  // namespace

void showFloatingTip(engine::Node& host, std::string_view textKey, const engine::Node* above) {
    Vec2 start = engine::Stage::get().size().center();
    if (above) start.y = above->worldPosition().y + kGapAboveNode;

    host.removeChild(kTipName);
    engine::Node* tip = host.addChild(engine::loadLayout("gameUI/floating_tip.csb"), kTipZ);
    tip->setName(kTipName);
    tip->setAnchor({0.5f, 0.5f});
    tip->setPosition(host.toLocal(start));
    setTextKey(tip->get("text"), textKey);
    engine::Timeline::create(*tip)->play("float", [tip] { tip->removeFromParent(); });
}

void showVideoLoadingTip(engine::Node& host, const engine::Node* above) {
    showFloatingTip(host, "everyday_loadingTip", above);
}

}  // namespace game_ui
