#pragma once

#include "engine/scene/Node.h"

namespace game_ui {

class BottomLayer;
class SelectGame;
class TopLayer;

/// The three permanent parts of the home screen, and how they come and go together.
class HomeView {
public:
    /// Builds the parts as children of `screen`.
    explicit HomeView(engine::Node& screen);

    /// Shows the parts and brings them in one after another. Then the grid sets `m_ifClick`.
    void inScene();
    /// Clears `m_ifClick` and takes them out in the opposite order.
    void outScene();
    /// Between `outScene` and the next `inScene`.
    bool isAway() const { return m_away; }

    /// Shows or hides what a tab page replaces: the top bar and the grid.
    void showGames(bool shown);
    void hide();

    const bool twoColumns;
    TopLayer& top;
    BottomLayer& bottom;
    SelectGame& grid;

private:
    void runSteps(std::function<void()> first, std::function<void()> second, std::function<void()> third);

    engine::Node& m_screen;
    bool m_away = false;
};

}  // namespace game_ui
