#pragma once

#include <array>

namespace game_ui::shop {

struct themeInfo {
    int index;
    /// The key of its name, and the stem of its picture.
    const char* name;
    bool needUnlock = false;
};

/// The themes as the theme shop lists them, from the top.
inline constexpr std::array<themeInfo, 8> kThemeRows{{
    {0, "theme_it_1"},
    {6, "theme_it_7"},
    {2, "theme_it_3"},
    {7, "theme_it_8"},
    {1, "theme_it_2"},
    {3, "theme_it_4"},
    {4, "theme_it_5", true},
    {5, "theme_it_6", true},
}};

/// The record of a theme index; that of the first theme for any other number.
constexpr const themeInfo& findTheme(int index) {
    for (const themeInfo& theme : kThemeRows) {
        if (theme.index == index) return theme;
    }
    return kThemeRows.front();
}

/// Only an available theme is kept for the next run.
enum class ThemeState { Available, OnTrial, Locked };

constexpr ThemeState themeState(int index, bool bought, bool tried) {
    if (!findTheme(index).needUnlock || bought) return ThemeState::Available;
    return tried ? ThemeState::OnTrial : ThemeState::Locked;
}

}  // namespace game_ui::shop
