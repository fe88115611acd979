#include "game_ui/dialogs/DeleteDataLayer.h"

#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "platform/MySdkTool.h"

namespace game_ui {

bool DeleteDataLayer::init() {
    return openBoard(
        {.layout = "version7.0/DeleteDataLayer.csb", .layer = "DeleteDataLayer", .back = msg::kDeleteLayer});
}

void DeleteDataLayer::onYes() {
    // It stays up, and nothing takes taps, until the platform ends the application.
    globalData().m_ifClick = false;
    sdkTool().deleteData();
}

}  // namespace game_ui
