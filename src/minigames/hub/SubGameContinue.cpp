#include "minigames/hub/SubGameContinue.h"

#include "base/Log.h"
#include "core/state/Messages.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/animation/Skeleton.h"
#include "engine/widgets/Widget.h"
#include "game_ui/common/Dressing.h"
#include "minigames/base/HubState.h"

namespace game_ui {

using minigames::hub;

bool SubGameContinue::init() {
    if (!openBoard({.layout = "version7.0/ifContinue.csb", .layer = "SubGameContinue", .back = msg::kSubContinueBack}))
        return false;

    // Playing on sounds like a button; only the ways out sound like a close.
    onTap("videoBtn", [this] { onYes(); });
    engine::Node& holder = get("gameicon");
    holder.setVisible(false);
    engine::Skeleton* icon =
        holder.parent()->addChild(engine::Skeleton::create("subPlist/submainicon/game.skel", 0.7f));
    icon->setPosition(holder.position());
    // A store that names no mini game keeps the icon's first skin, and the title names what the icon shows.
    const std::string name = core::store().get(key::kLastMiniGame);
    if (!icon->setSkin(name) && !name.empty()) Log::warning("There is no mini game \"{}\" to continue", name);
    icon->play("static");
    setTextKey(get("title"), std::string(icon->skin()) + "_low");
    return true;
}

bool SubGameContinue::takesTaps() const {
    return TwoButtonBoard::takesTaps() && hub().m_canClick;
}

void SubGameContinue::onYes() {
    hub().m_canClick = false;
    // The game's way starts at once, under the closing board; the hub waits for the board to be gone.
    if (m_gotoSubGame) m_gotoSubGame();
    close([] { hub().m_canClick = true; });
}

void SubGameContinue::dismiss() {
    hub().m_canClick = false;
    close([] { hub().m_canClick = true; });
}

}  // namespace game_ui
