/*
 * Shows a puzzle's warning, or skips it when its type is switched off, with the same flag and
 * closing messages either way. The constructor sets the flag and the destructor clears it, so a
 * switched-off warning still joins the scene: `init` succeeds without a layout and `onEnter`
 * removes it.
 */
#include "frame/ErrorLayer.h"

#include "base/Log.h"
#include "core/state/Messages.h"
#include "core/state/RuntimeParam.h"
#include "engine/files/Settings.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Notifications.h"
#include "game_ui/common/Dressing.h"

namespace {

constexpr int kWarningZ = 999;
/// By type.
constexpr const char* kTextKeys[] = {"flow_errortext", "plumber_errortitle", "plumber_errorlink", "sokoban_count_error",
                                     "vedirizNoMove"};

}  // namespace

void ErrorLayer::raise(ErrorType type) {
    game_ui::runningScene().addChild(engine::make<ErrorLayer>(type), kWarningZ);
}

ErrorLayer::ErrorLayer(ErrorType type) : m_errorType(type) {
    RuntimeParam::getInstance()->setIfPushErrorLayer(true);
}

ErrorLayer::~ErrorLayer() {
    // This message goes out while the flag is still set, the one for an unfilled board only once
    // it is cleared.
    engine::notify(msg::kSokobanErrorReplay);
    RuntimeParam::getInstance()->setIfPushErrorLayer(false);
    if (m_errorType == ErrorType::FlowNotFilled) engine::notify(msg::kFlowNotFill);
}

bool ErrorLayer::init() {
    m_switchedOff = engine::Settings::shared().getBool(switchOffKey(), false);
    if (m_switchedOff) return true;
    if (!open({.layout = "gameUI/flow_error.csb", .layer = "ErrorLayer", .back = msg::kGameErrorLayerBack})) {
        return false;
    }
    // The type is the index, so the keys must keep the enum's order: `SokobanStuck` is 3 and takes
    // "sokoban_count_error".
    game_ui::setTextKey(get("text"), kTextKeys[static_cast<int>(m_errorType)]);
    onTap("ok", [this] { close(); });
    onTap("ok_0", [this] { switchOff(); });
    if (m_errorType == ErrorType::NoMovesLeft) get<engine::Sprite>("sign/glyph").setPicture("uiRes/yx_replay.png");
    if (m_errorType == ErrorType::SokobanStuck) {
        get("close").setVisible(false);
        get("ok_0").setVisible(false);
    }
    return true;
}

void ErrorLayer::onEnter() {
    if (m_switchedOff) removeFromParent();
}

// `FlowNotFilled` is 0 and keeps the whole name; `PipesBadLink` is 2 and gives "R_NOT_PROMPT".
std::string ErrorLayer::switchOffKey() const {
    // Each type drops one more leading letter. Players' settings hold these keys, so they stay.
    return std::string("STR_NOT_PROMPT").substr(static_cast<int>(m_errorType));
}

void ErrorLayer::switchOff() {
    engine::Settings& settings = engine::Settings::shared();
    settings.setBool(switchOffKey(), true);
    if (const Status saved = settings.flush(); !saved) Log::warning("A switch was not saved: {}", saved.error());
    close();
}
