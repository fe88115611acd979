/*
 * Repaints a button for a look: the plate colour goes on the button node itself, then a walk down
 * its tree recolours the words and the icon. The look's enum value is the index into the colour
 * table, so the two must keep the same order.
 */
#include "game_ui/rewards/VideoButtons.h"

#include "engine/animation/NodeBuilder.h"
#include "engine/scene/Node.h"
#include "game_ui/common/Dressing.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

struct ButtonColors {
    ThemeColor plate;
    ThemeColor ink;
};

constexpr ThemeColor kFloor{1002};
constexpr ThemeColor kInk{1010};
constexpr ThemeColor kQuiet{1011};
constexpr ThemeColor kConfirm{1021};
constexpr ThemeColor kCoins{1022};
constexpr ThemeColor kOnCoins{1025};
constexpr ThemeColor kWhite{1026};

/// By `ButtonLook`.
constexpr ButtonColors kLooks[] = {{kConfirm, kWhite}, {kFloor, kInk}, {kCoins, kOnCoins}, {kFloor, kQuiet}};

// Nodes without the theme property are passed through to reach what they hold. The walk stops at a
// painted node, so nothing inside a tag is reached.
void paintInk(engine::Node& group, ThemeColor ink) {
    for (const auto& child : group.children()) {
        const bool painted = !child->property(engine::kThemeProperty).empty();
        if (!painted) paintInk(*child, ink);
        // A painted node with children is a tag.
        if (painted && child->children().empty()) setThemeColor(*child, ink);
    }
}

}  // namespace

void setButtonLook(engine::Node& button, ButtonLook look) {
    const ButtonColors& colors = kLooks[static_cast<int>(look)];
    setThemeColor(button, colors.plate);
    paintInk(button, colors.ink);
}

bool isVideoFirst() {
    return sdkTool().myGetFrieBaseCfgLong_real(platform::remote::kVideoFix) == 1;
}

}  // namespace game_ui
