#pragma once

#include <deque>
#include <functional>

#include "game_ui/common/Screen.h"
#include "minigames/hub/SubSelectGameItem.h"

namespace engine {
class Label;
class ScrollView;
class Skeleton;
}  // namespace engine

namespace game_ui {

/// The home screen's page of mini games: a top bar with the coins, the leaderboards and the starter pack's box, and a
/// list with a tile for each mini game. A tile slides the list out and opens the game's host screen over the home
/// screen; when the player comes back, the tiles slide in again.
class SubMainLayer : public Screen {
public:
    static constexpr char kName[] = "SubMainLayer";

    bool init();

    /// What brings the home screen's tab bar back, and what takes it away while a game is open.
    void SetFunc(std::function<void()> bottomIn, std::function<void()> bottomOut);
    /// Opens the current mini game at once, without the tiles' exit.
    void ContinueGame();
    /// Scrolls the list so that a tile comes into view.
    void gotoItem(int index);

    /// Lets coins that are already stored fly from the middle of the screen to the purse.
    void getCoinsBack(int coins);

private:
    void update(float seconds) override;
    void setThemeSkin() override;
    void updateLocalizationStr() override;

    void CreateTop();
    void InSubMainLayerAction(bool returning);
    void OutSubMainLayerAction(bool animate);
    void playSubGame(int index);
    void SubSelectGameBackFunc(int index);
    void openHost(float delay);
    void updateLastPlay();
    /// The rows scrolled out of view above the list, and those below it.
    void GetNotShowIndex(int& first, int& last) const;
    /// The tiles in view, from the top, after putting the others at `hiddenX`.
    std::vector<SubSelectGameItem*> tilesInView(float hiddenX);

    void updateCoins();
    void showPlayerBox(bool shown);
    void newPlayerBoxCallBackFunc();

    engine::ScrollView* m_scrollView = nullptr;
    engine::Node* m_topNode = nullptr;
    engine::Timeline* m_topTimeline = nullptr;
    engine::Ref<engine::Timeline> m_topTimelineRef;
    engine::Label* m_newPlayerBoxTime = nullptr;
    engine::Skeleton* m_newPlayerBoxSpine = nullptr;
    /// The game that was current before the last start; -1 until this hub starts one.
    int m_lastGameIndex = -1;
    float m_itemPosX = 0;
    /// Each tile's actions refer to it, so it must not move.
    std::deque<SubSelectGameItem> m_items;
    std::function<void()> m_bottomInFunc;
    std::function<void()> m_bottomOutFunc;
};

}  // namespace game_ui
