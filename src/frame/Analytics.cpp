/*
 * Turns taps into analytics events: a menu button is reported like any other, then once more with
 * the current game's title while the tutorial flag is set.
 */
#include "frame/Analytics.h"

#include <fmt/core.h>

#include "core/state/RuntimeParam.h"
#include "frame/LevelRef.h"
#include "platform/MySdkTool.h"

namespace frame {

void reportButton(std::string_view name) {
    sdkTool().myGameAnalyticsEvent(fmt::format("Button_1:{}", name));
}

void reportMenuButton(std::string_view name) {
    reportButton(name);
    if (RuntimeParam::getInstance()->getIfTutorialStart()) {
        sdkTool().myGameAnalyticsEvent(fmt::format("Tutorial:{}:Button:{}", LevelRef::current().gameTitle(), name));
    }
}

}  // namespace frame
