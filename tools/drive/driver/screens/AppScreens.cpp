/*
 * Lists the app's own screens: two marked beforeHome share an empty opener and differ in settling
 * time, and one is opened by a notification.
 */
#include "core/state/Messages.h"
#include "drive/driver/screens/Screens.h"
#include "engine/scene/Notifications.h"

namespace drive {
namespace {

void justStart(Driver&) {}

const ScreenList kScreens{
    {.name = "app-logo", .open = justStart, .settleSeconds = 0.1f, .beforeHome = true},
    {.name = "app-loading", .open = justStart, .settleSeconds = 0.8f, .beforeHome = true},
    {"app-logout", [](Driver&) { engine::notify(msg::kLogout); }},
};

}  // namespace
}  // namespace drive
