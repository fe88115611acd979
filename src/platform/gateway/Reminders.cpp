/*
 * Fills the game's name into four localized notification texts and logs them, while the player's
 * setting allows it.
 */
#include "platform/gateway/Reminders.h"

#include "base/Log.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "core/text/Localization.h"
#include "core/util/Format.h"
#include "platform/wire/Sdk.h"

namespace platform::reminders {
namespace {

constexpr Key<bool> kOldRemindersCancelled{"id_156"};
constexpr int kOldReminders[] = {1001, 1002};

}  // namespace

bool wanted() {
    return core::store().get(key::kNotificationsOn);
}

void gameDayNotificationNew() {
    if (!wanted()) return;
    // The flag is stored together with the cancels, so later calls skip them. With notifications
    // switched off, the return above leaves the flag unset, and the cancels wait for the first
    // call after they are switched on.
    if (!core::store().get(kOldRemindersCancelled)) {
        core::store().set(kOldRemindersCancelled, true);
        for (const int id : kOldReminders) sdk::cancelNotificationById(id);
    }

    const std::string game = game_ui::localized("GameName");
    for (const char* key : {"Notification_1", "Notification_2", "Notification_3", "Notification_4"}) {
        const std::string text = core::fillMarkers(game_ui::localized(key), {game});
        Log::info("+++gameDayNotificationNew+++++++++++++++++{}++++++++++", text);
    }
}

}  // namespace platform::reminders
