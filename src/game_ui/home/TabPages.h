#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "game_ui/home/Tab.h"

namespace game_ui {

class HomeBar;
class HomeView;

/// A page that comes from outside the home screen's own areas, such as the mini-game hub's. It is made with the tab
/// bar, which it may take away and bring back while it shows something of its own.
struct AddedPage {
    Tab tab;
    std::string name;
    std::function<engine::Ref<engine::Node>(HomeBar& tabBar)> create;
};

/// Holds the page of the selected tab, which stands in for the top bar and the game grid, and keeps the page stack.
class TabPages : public engine::Node {
public:
    explicit TabPages(HomeView& view);

    /// Shows a tab's page in place of the current one and selects the tab. False when it has none to show.
    bool open(Tab tab);

    /// Adds a page for a tab that has none of the home screen's own, for every home screen made from now on.
    static void addPage(AddedPage page);
    static void removeAddedPages();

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
