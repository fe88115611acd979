#pragma once

/// Local notifications. This platform prepares their texts and schedules none.
namespace platform::reminders {

/// Whether the player has switched them on.
bool wanted();

/// Prepares the daily ones, and once cancels those of older versions.
void gameDayNotificationNew();

}  // namespace platform::reminders
