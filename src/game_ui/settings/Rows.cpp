/*
 * Loads and titles rows in display order. The references handed out point to the nodes, not to the
 * vector's slots, so later additions leave them valid.
 */
#include "game_ui/settings/Rows.h"

#include "engine/layout/Layout.h"
#include "game_ui/common/Dressing.h"

namespace game_ui {

engine::Node& Rows::add(const std::string& layout, std::string_view titleKey) {
    engine::Node& row = *m_nodes.emplace_back(engine::loadLayout(layout));
    setTextKey(row.get("title"), titleKey);
    return row;
}

void Rows::addSection(std::string_view titleKey) {
    add("gameUI/set_section.csb", titleKey);
}

}  // namespace game_ui
