#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game_ui {

/// What a theme costs, and the key of its name, which is also the stem of its picture.
struct ThemeInfo {
    int price = 0;
    std::string_view textKey;
};

/// By theme index. Only themes 4 and 5 are sold; the rows before them hold the places of the free themes.
inline constexpr std::array<ThemeInfo, 6> allThemeInfo{{
    {350, "theme_it_5"},
    {350, "theme_it_5"},
    {350, "theme_it_5"},
    {350, "theme_it_5"},
    {350, "theme_it_5"},
    {350, "theme_it_6"},
}};

/// The theme's row; null for a theme that has no price.
inline const ThemeInfo* findThemeInfo(int theme) {
    return theme >= 0 && theme < static_cast<int>(allThemeInfo.size()) ? &allThemeInfo[theme] : nullptr;
}

/// The store key that is true once the theme has been bought.
inline std::string themeOwnedKey(int theme) {
    return "Skin_" + std::to_string(theme);
}

}  // namespace game_ui
