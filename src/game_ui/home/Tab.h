#pragma once

namespace game_ui {

/// The tabs of the home screen, by the tags of their buttons.
enum class Tab { Home = 1, Shop = 4, Settings = 5, Missions = 6, Hub = 7 };

}  // namespace game_ui
