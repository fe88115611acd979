/*
 * Opens a popup from a layout, swaps two of its pictures when the level in play is level 10, and
 * closes on a tap of its button.
 */
#include "games/connect/FlowTipsLayer.h"

#include "core/state/Messages.h"
#include "core/state/RuntimeParam.h"
#include "engine/widgets/ImageView.h"

namespace {

/// The layout has the pictures of the first level that offers tips.
constexpr int kSecondTipsLevel = 10;

}  // namespace

bool FlowTipsLayer::init() {
    // When the layout does not open, init fails before it looks up a child.
    if (!open({.layout = "InGame/FlowTipsLayer.csb", .layer = "FlowTipsLayer", .back = msg::kGameTipsLayerBack}))
        return false;
    if (RuntimeParam::getInstance()->getFlowLevel() == kSecondTipsLevel) {
        get<engine::ImageView>("Image_2").setPicture("InGame/Error_11.png");
        get<engine::ImageView>("Image_3").setPicture("InGame/Right_11.png");
    }
    onTap("Button_3", [this] { close(); });
    return true;
}
