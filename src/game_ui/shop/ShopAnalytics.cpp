/*
 * Builds event names by prefix: the action "Play" goes out as "Button_1:Play", and before the
 * first game choice as "NewUserAct:Play" too.
 */
#include "game_ui/shop/ShopAnalytics.h"

#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "platform/MySdkTool.h"

namespace game_ui {

void reportShopButton(const std::string& action) {
    sdkTool().myGameAnalyticsEvent("Button_1:" + action);
    if (!core::store().get(key::kFirstGameChosen)) sdkTool().myGameAnalyticsEvent("NewUserAct:" + action);
}

}  // namespace game_ui
