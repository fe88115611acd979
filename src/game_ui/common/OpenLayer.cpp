#include "game_ui/common/OpenLayer.h"

#include <algorithm>

#include "core/state/UIGlobalData.h"

namespace game_ui {

void OpenLayer::enter(std::string_view name) {
    // The old name must go before `m_state` is renewed, or it would be looked for in the new
    // state's list.
    leave();
    m_state = globalData().lifetime();
    m_name = name;
    if (!m_name.empty()) globalData().m_openLayers.push_back(m_name);
}

void OpenLayer::leave() {
    // Taking the name out first makes a second call, such as the destructor's, do nothing.
    const std::string name = std::exchange(m_name, {});
    if (name.empty() || !stateExists()) return;
    std::vector<std::string>& layers = globalData().m_openLayers;
    if (const auto found = std::ranges::find(layers, name); found != layers.end()) layers.erase(found);
}

}  // namespace game_ui
