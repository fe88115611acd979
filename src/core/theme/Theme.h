#pragma once

/// The eight looks of the game, by theme index.
enum class Theme { Normal, Christmas, Dark, Autumn, Spring, Summer, Halloween, Wood };
inline constexpr int kThemeCount = 8;

/// The theme as the puzzles know it.
using SkinModel = Theme;

/// A row of the theme's colour table. An area names its own rows in its own header: `constexpr ThemeColor kTile{57};`
enum class ThemeColor { Background = 6, TitleBar = 31, NoAdsBar = 36, NoAdsText = 37, PopupBody = 42 };
