/*
 * Helpers shared by the selection screens: they take a widget out of a layout file, check that
 * needed nodes exist, run two small effects and pick the next icon motion. Only the motion picker
 * keeps state, in the global data, so that different screens continue the same sequence.
 */
#include "game_ui/selection/LayoutPart.h"

#include <algorithm>

#include "base/Random.h"
#include "core/state/UIGlobalData.h"
#include "engine/layout/Layout.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/selection/rules/TileLooks.h"

namespace game_ui::selection {

namespace act = engine::act;

engine::Ref<engine::Widget> loadPart(const std::string& layout, std::string_view name) {
    const engine::Ref<engine::Node> whole = engine::loadLayout(layout);
    // The reference is taken before detaching, so the part outlives both its parent and the rest
    // of the layout.
    const engine::Ref<engine::Widget> part(&whole->get<engine::Widget>(name));
    part->detach();
    applyTheme(*part);
    applyTexts(*part);
    return part;
}

bool hasNodes(engine::Node& layout, std::initializer_list<std::string_view> paths) {
    // What `get` gives in place of a missing node has no parent.
    return std::ranges::all_of(paths, [&layout](std::string_view path) { return layout.get(path).parent(); });
}

void fadeAway(engine::Node& holder) {
    constexpr float kSeconds = 0.3f;
    for (const engine::Ref<engine::Node>& child : holder.children()) {
        // Touches go off before the fade, or a lock could still be tapped while it disappears.
        // Children that are not widgets are only faded.
        if (auto* widget = dynamic_cast<engine::Widget*>(child.get())) widget->setTouchEnabled(false);
        child->run(act::sequence({act::fadeOut(kSeconds), act::removeSelf()}));
    }
}

void flash(engine::Node& mask) {
    constexpr float kSeconds = 0.1f;
    mask.setVisible(true);
    mask.run(act::sequence({act::delay(kSeconds), act::hide()}));
}

int nextStandby() {
    int& last = globalData().m_lastThemeSpine;
    // The stored value counts from 0 and the result from 1, so a stored 2 is returned as 3.
    last = drawOtherThan(last, kStandbyCount, Random::shared());
    return last + 1;
}

}  // namespace game_ui::selection
