#pragma once

namespace core {

/// What may open over the home screen when it comes up. The value is the number in its message.
enum class StartPopup {
    None,
    DailyReward,
    DailyGift,
    Christmas,
    News,
    ContinueLevel,
    Halloween,
    ContinueMiniGame,
    HubCoins,
};

/// The first of the daily, seasonal and news pop-ups that is due. Halloween and the news are marked as shown.
StartPopup takeDuePopup();

/// The offer to continue what the player last played, if there is anything.
StartPopup continuePopup();

}  // namespace core
