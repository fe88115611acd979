#pragma once

#include <string>

#include "engine/scene/Ref.h"

namespace engine {
class Skeleton;
class Widget;
}  // namespace engine

namespace game_ui {

/// One game's tile: its moving icon, title, medals, passed levels and lock. Its node is named after the game.
class SelectGameItem {
public:
    /// `figure` picks the decoration, from 1 to 4.
    SelectGameItem(int game, int figure, bool twoColumns);

    engine::Widget& root() const { return *m_root; }

    /// Shows the passed levels as they are now.
    void upDateInfo();
    /// Plays the winning of a medal in that mode, and counts it.
    void getMedal(int mode);
    /// Whether the icon moves as that of the game played last.
    void setLastPlay(bool lastPlayed);
    /// The icon rests while nobody can see it.
    void setMoving(bool moving);
    /// Takes the lock away, and the "new" mark with it.
    void unlockItem();
    void hideNewMark();

    /// Builds the icon anew in the current language.
    void createThemeSpine();
    /// Lays the current theme's figures on the tile.
    void setSkin();

private:
    void showMedals();
    void showMedalCount(int mode);
    void ifLockItem();
    void playIcon();

    int m_game;
    std::string m_name;
    int m_figure;
    bool m_twoColumns;
    engine::Ref<engine::Widget> m_root;
    engine::Skeleton* m_icon = nullptr;
    /// Which of the icon's three sets of animations it plays, from 1.
    int m_standby = 1;
    bool m_locked = false;
    bool m_lastPlayed = false;
    bool m_moving = false;
};

}  // namespace game_ui
