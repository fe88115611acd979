/*
 * A tap named "Shop" sends "Button_1:Shop" and, until `kFirstGameChosen` is set, "NewUserAct:Shop"
 * too; nothing is stored here.
 */
#include "game_ui/common/ShellButtons.h"

#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "platform/MySdkTool.h"

namespace game_ui {

void reportShellButton(std::string_view name) {
    sdkTool().myGameAnalyticsEvent("Button_1:" + std::string(name));
    if (!core::store().get(key::kFirstGameChosen)) sdkTool().myGameAnalyticsEvent("NewUserAct:" + std::string(name));
}

}  // namespace game_ui
