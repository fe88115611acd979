/*
 * Covers the screen with a dim sheet, a looping animation and a label, all faded as one node. It
 * is built hidden, and the two fades share one action slot by clearing whatever runs before they
 * start.
 */
#include "games/sliding/view/SolvingOverlay.h"

#include "core/text/Localization.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/ColorRect.h"
#include "engine/graphics/Label.h"

namespace sliding {
namespace {

namespace act = engine::act;

constexpr int kDimAlpha = 220;
constexpr float kFadeSeconds = 0.15f;
constexpr char kSkeleton[] = "animation/unblock/Loading/loading.skel";

}  // namespace

solveLoadingLayer::solveLoadingLayer(Size visible) {
    setSize(visible);
    // Lets the fades, which run on this node alone, reach the sheet, the skeleton and the label.
    setCascadeOpacity(true);
    addChild(engine::ColorRect::create({0, 0, 0, kDimAlpha}, visible));
    m_skeleton = addChild(engine::Skeleton::create(kSkeleton));
    m_skeleton->setPosition(visible.width / 2, visible.height / 2);
    m_skeleton->play("animation", true);
    auto* label = addChild(engine::Label::create(game_ui::localized("sliding_solving"), 52));
    label->setTextColor({255, 255, 255, 255});
    label->setPosition(visible.width / 2, visible.height / 2 + 330);
    setVisible(false);
}

void solveLoadingLayer::showOverlay() {
    // Drops a fade-out still under way, whose closing `hide` would otherwise make the overlay
    // vanish again.
    stopAllActions();
    setVisible(true);
    setOpacity(0);
    run(act::fadeIn(kFadeSeconds));
}

void solveLoadingLayer::hideOverlay() {
    stopAllActions();
    run(act::sequence({act::fadeOut(kFadeSeconds), act::hide()}));
}

void solveLoadingLayer::stopSpineAction() {
    m_skeleton->stop();
}

}  // namespace sliding
