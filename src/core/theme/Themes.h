#pragma once

#include "base/Color.h"
#include "core/theme/Theme.h"

namespace engine {
class Node;
}

namespace game_ui {

/// The current theme: its colours, skin rows, sprite sheets and title decoration.
class Themes {
public:
    /// The theme index. One outside 0 to 7 looks like the normal theme.
    int getThemeIndex() const { return m_themeIndex; }
    /// Changes the index in memory only; `LoadMapSkinDef` makes it show.
    void setThemeIndex(int index) { m_themeIndex = index; }
    /// The theme that the index names.
    Theme theme() const;

    /// Loads the theme's sprite sheets, in-game skin rows and colours in place of the previous theme's.
    void LoadMapSkinDef();
    /// Loads the theme's sprite sheets and unloads those of the other themes.
    void loadSkinPlist();
    /// Refills `g_vectorSkinParam`.
    void createInGameSkinParam();

    /// The opaque colour of that id; white when the theme has none.
    static Color getThemeColor(ThemeColor id);
    static Color getThemeColor(int id) { return getThemeColor(ThemeColor{id}); }
    /// The alpha of that id; 255 when the theme has none.
    static int getThemeColor_a(ThemeColor id);
    static int getThemeColor_a(int id) { return getThemeColor_a(ThemeColor{id}); }

    /// Colours a popup's title bar and its siblings "mid" and "board_bottom", and puts the theme's decoration into its
    /// sibling "titileSkinRoot". `holiday` adds the Christmas banner. Missing nodes are skipped.
    void setTitleSkin(engine::Node* title, bool holiday = false) const;

private:
    int m_themeIndex = 0;
};

}  // namespace game_ui
