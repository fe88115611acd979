#pragma once

namespace game_ui::home {

/// How full the experience bar is, from 0 to 100.
float experiencePercent(int experience, int needed);

/// Whether a free gift claimed at this local time is ready again at an hour when a reminder does not wake anybody.
bool remindsOfGift(int hour, int minute);

}  // namespace game_ui::home
