#include "game_ui/home/HomeBar.h"

#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "frame/Analytics.h"
#include "platform/MySdkTool.h"

namespace game_ui {

void HomeBar::buildBar(const char* layout) {
    constexpr float kSpeed = 2;
    build({.layout = layout});
    timeline().setSpeed(kSpeed);
    timeline().show(0);
}

void HomeBar::inGameAnimation() {
    m_enabled = true;
    timeline().play("open");
}

void HomeBar::outLayerAnimation() {
    disable();
    timeline().play("close");
}

void reportHomeButton(std::string_view name) {
    frame::reportButton(name);
    if (!core::store().get(key::kFirstGameChosen)) sdkTool().myGameAnalyticsEvent("NewUserAct:" + std::string(name));
}

}  // namespace game_ui
