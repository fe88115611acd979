/*
 * Lays a themed waiting notice over the running scene and keeps a weak reference to it, through
 * which a tap, the timer or the caller removes it.
 */
#include "platform/gateway/WaitOverlay.h"

#include "core/state/ThemePaint.h"
#include "core/text/Localization.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Widget.h"

namespace platform {
namespace {

constexpr int kZOrder = 100;
constexpr float kLongestWait = 5;  // seconds

}  // namespace

void WaitOverlay::showAdsWaitStart() {
    // Removing an earlier notice first keeps a single one on screen, since `m_node` can track only
    // one.
    hideAdsWaitStart();
    const engine::Stage& stage = engine::Stage::get();
    if (!stage.scene()) return;

    engine::Node* node =
        stage.scene()->addChild(engine::loadLayout("version7.0/showAdsWait.csb", stage.size()), kZOrder);
    m_node = node;
    node->setName("showAdsWait");
    engine::setCaption(node->get("text"), game_ui::localized("ads_wait"));
    game_ui::applyTheme(*node);
    node->get<engine::Widget>("bg").onTap([this] { hideAdsWaitStart(); });
    node->after(kLongestWait, [this] { hideAdsWaitStart(); });
    engine::Timeline::create(*node)->play("wait");
}

void WaitOverlay::hideAdsWaitStart() {
    if (m_node) m_node->removeFromParent();
    // Cleared so that a second hide, such as the timer's after a tap, finds nothing to remove.
    m_node = {};
}

}  // namespace platform
