#pragma once

#include <deque>
#include <functional>

#include "game_ui/common/Screen.h"
#include "game_ui/selection/SelectGameItem.h"
#include "game_ui/selection/rules/TileGrid.h"

namespace engine {
class ScrollView;
}

namespace game_ui {

/// The home screen's scrolling list of game tiles. It remembers the game played last and comes in showing it.
class SelectGame : public Screen {
public:
    explicit SelectGame(bool twoColumns) : m_twoColumns(twoColumns) {}

    bool init();

    /// Asked when a tile is tapped; it answers whether the game opens.
    void setItemClickFunc(std::function<bool(int game)> callback) { m_itemClickFunc = std::move(callback); }

    /// Slides the tiles in. A second later it takes touches, sets `m_ifClick` and shows the medals won meanwhile.
    void gotoSelectGame();
    /// Takes no more touches, and gives up what an entrance still had to do.
    void disable();
    /// Slides the tiles out.
    void outSelectGame();

    /// Makes a game the current one and the one played last.
    void setLastPlay(int game);
    /// Scrolls a game's tile into view.
    void gotoItem(int game);

private:
    void updateLocalizationStr() override;
    void setThemeSkin() override;

    void initScrollViewItem();
    void observeMessages();
    void selectGameBackFunc(int game);
    void reportChoice(int game);

    void upDateLastPlay();
    void finishEntrance();
    void updateMedal();
    /// Slides `sliding` one after another and puts the other tiles there at once.
    void moveTiles(const std::vector<int>& sliding, bool in);
    float scroll() const;

    void unLcokGame(const std::string& notice);
    void UnlockAllGame();
    void playNowItem(const std::string& name);

    bool m_twoColumns;
    engine::ScrollView* m_scrollView = nullptr;
    selection::TileGrid m_grid;
    /// By game index. A tile's actions refer to it, so it must not move.
    std::deque<SelectGameItem> m_tiles;
    std::function<bool(int)> m_itemClickFunc;
    /// A game has been opened since the grid was built.
    bool m_returning = false;
    bool m_firstTap = true;
};

}  // namespace game_ui
