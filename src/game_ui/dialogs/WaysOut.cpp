/*
 * Opens web pages by appending a fixed path, which brings its own slash, to the configured
 * address, and quits the game after saving.
 */
#include "game_ui/dialogs/WaysOut.h"

#include "core/config/Setting.h"
#include "core/store/UserFileData.h"
#include "engine/scene/Stage.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

constexpr core::TextSetting kWebSite{"web.site", "https://tilvermoss.example"};

}  // namespace

void openTermsOfService() {
    sdkTool().myopenUrl(kWebSite.get() + "/tos.html");
}

void openPrivacyPolicy() {
    sdkTool().myopenUrl(kWebSite.get() + "/privacy.html");
}

void quitGame() {
    // Must come before `quit`, or progress since the last save could be lost.
    core::store().saveNow();
    engine::Stage::get().quit();
}

}  // namespace game_ui
