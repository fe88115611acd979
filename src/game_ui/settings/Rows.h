#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace game_ui {

/// The rows of a settings page, from the top down.
class Rows {
public:
    static constexpr float kPitch = 137;

    /// Appends a row whose text "title" has that key.
    engine::Node& add(const std::string& layout, std::string_view titleKey);
    /// Appends the heading of a section.
    void addSection(std::string_view titleKey);

    const std::vector<engine::Ref<engine::Node>>& nodes() const { return m_nodes; }

private:
    std::vector<engine::Ref<engine::Node>> m_nodes;
};

}  // namespace game_ui
