#pragma once

#include <string>

#include "engine/scene/Ref.h"

namespace engine {
class Skeleton;
class Widget;
}  // namespace engine

namespace game_ui {

/// One tile of the hub: a mini game's moving icon, its title, its best score and a twinkling star. The hub listens to
/// the tile's widget, whose tag is the mini game's index.
class SubSelectGameItem {
public:
    /// `figure` picks the faint decoration, from 1 to 4.
    SubSelectGameItem(int index, int figure);

    engine::Widget& root() const { return *m_root; }

    /// Shows the stored best score.
    void refresh();
    /// Whether the icon moves as that of the game played last.
    void setLastPlay(bool lastPlayed);
    /// Builds the icon anew in the current language, with an idle variant other than the last tile's.
    void createThemeSpine();
    /// Lays the current theme's figures and snow on the tile.
    void setSkin();

    int index() const { return m_index; }

private:
    void playIcon();

    int m_index;
    std::string m_name;
    int m_figureIndex;
    engine::Ref<engine::Widget> m_root;
    engine::Skeleton* m_iconSpine = nullptr;
    /// Which of the icon's three idle animations it plays, from 1.
    int m_standbyIndex = 1;
    bool m_lastPlayed = false;
};

}  // namespace game_ui
