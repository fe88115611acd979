/*
 * Fills a popup with localized texts and leaves it one button, which closes it.
 */
#include "frame/popups/HintRefusal.h"

#include "core/state/Messages.h"
#include "game_ui/common/Dressing.h"

namespace frame {

bool HintRefusal::init() {
    // The lookups that follow need the opened layout, so a failed open ends here.
    if (!open({.layout = "gameUI/flow_error.csb", .layer = "notUseHit", .back = msg::kHitErrorBack})) return false;
    game_ui::setTextKey(get("title"), "hit_errortitle");
    game_ui::setTextKey(get("text"), "hit_errortext");
    game_ui::setTextKey(get("ok/label"), "hit_errorok");
    get("ok_0").setVisible(false);
    onTap("ok", [this] { close(); });
    return true;
}

}  // namespace frame
