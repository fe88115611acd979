/*
 * Opens as a popup that counts as open after half a second, shows the stored level and closes by
 * "ok".
 */
#include "game_ui/common/LevelPanel.h"

#include "core/state/Messages.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "game_ui/common/Dressing.h"

namespace game_ui {

bool LevelPanel::init() {
    const Spec spec{
        .layout = "gameUI/level_detail.csb", .layer = "getLevelPanel", .back = msg::kLevelBack, .openAfter = 0.5f};
    if (!open(spec)) return false;
    // As fixed text, the number is left alone by later calls of applyTexts.
    setFixedText(get("cur_level"), std::to_string(core::store().get(key::kPlayerLevel)));
    onTap("ok", [this] { close(); });
    return true;
}

}  // namespace game_ui
