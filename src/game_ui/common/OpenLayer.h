#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace game_ui {

/// A screen's place in the open-layer list, by which the back key finds it.
///
/// It belongs to the shared state that it was made in. A screen that outlives that state, as the old scene does after
/// a cloud restore, leaves the new one alone.
class OpenLayer {
public:
    OpenLayer() = default;
    OpenLayer(const OpenLayer&) = delete;
    OpenLayer& operator=(const OpenLayer&) = delete;
    ~OpenLayer() { leave(); }

    /// Appends the name, in place of an earlier one of this entry. An empty name is not listed.
    void enter(std::string_view name);
    /// Erases the name, once.
    void leave();

    /// Whether the shared state of the last `enter` still exists. Ask before touching it during a teardown.
    bool stateExists() const { return !m_state.expired(); }

private:
    std::string m_name;
    std::weak_ptr<const void> m_state;
};

}  // namespace game_ui
