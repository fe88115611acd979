#pragma once

#include "engine/scene/Node.h"
#include "game_ui/home/Tab.h"

namespace game_ui {

class HomeView;

/// Holds the page of the selected tab, which stands in for the top bar and the game grid, and keeps the page stack.
class TabPages : public engine::Node {
public:
    explicit TabPages(HomeView& view);

    /// Shows a tab's page in place of the current one and selects the tab. False when it has none to show.
    bool open(Tab tab);

protected:
    void update(float seconds) override;

private:
    void removeLayer();
    /// Builds the settings page anew, if it is the one shown.
    void RefreshSetLayer();

    HomeView& m_view;
    Tab m_tab = Tab::Home;
};

}  // namespace game_ui
