#include "game_ui/dialogs/News.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "engine/scene/Notifications.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/progression/LockGame.h"
#include "game_ui/progression/LockGameNews.h"
#include "game_ui/progression/rules/Locks.h"
#include "game_ui/progression/rules/Playable.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

/// In place of a package: the game's tile on the home screen, or a mini game.
constexpr int kTile = -1;
constexpr int kMiniGame = -2;

struct Entry {
    const char* game;
    /// A package of the extension.
    int place;
};

/// In the order of the layout's panels.
constexpr Entry kEntries[] = {{"FLOW", 8}, {"LOVE", 2}, {"SPLAT", 0}};

void goTo(const Entry& entry) {
    if (entry.place == kMiniGame) return engine::notify(msg::kGotoSubMain, entry.game);
    sdkTool().myGameAnalyticsEvent(
        fmt::format("Button_1:Info_Select{}_{}", entry.place == kTile ? "Game" : "Mode", entry.game));
    if (entry.place == kTile) return engine::notify(msg::kGotoItemInStart, entry.game);

    const int game = std::max(globalData().getGameIndexByName(entry.game), 0);
    if (locks().isGameLocked(game, kClassicMode, 0)) {
        engine::notify(msg::kGotoItemInStart, entry.game);
        LockGame::show(game, kClassicMode, 0, offeredUnlock());
    } else if (locks().isGameLocked(game, kExtensionMode, entry.place)) {
        // The new levels are still locked: say how they open rather than show a package that cannot be played.
        engine::notify(msg::kGotoItemInStart, entry.game);
        LockGameNews::show(game, kExtensionMode, entry.place, LockGameType::Unlock);
    } else {
        engine::notify(msg::kNewBoardToModel, packageNotice(entry.game, kExtensionMode, entry.place));
    }
}

/// Whether the entry's new levels are closed to the player, by the game's lock or by their package's.
bool isLocked(const Entry& entry) {
    if (entry.place < 0) return false;
    const int game = std::max(globalData().getGameIndexByName(entry.game), 0);
    return locks().isGameLocked(game, kClassicMode, 0) || locks().isGameLocked(game, kExtensionMode, entry.place);
}

void showComingSoon(engine::Node& panel) {
    constexpr int kFaded = 90;
    setTextKey(panel.get("new/text_newgame"), "zy_comming");
    panel.get("play").setOpacity(kFaded);
}

}  // namespace

bool News::init() {
    if (!open({.layout = "beta2/Layer_news.csb", .layer = "News", .back = msg::kNewsBack, .dismissSound = Sfx::Button}))
        return false;
    int panel = 0;
    for (const Entry& entry : kEntries) {
        const std::string name = fmt::format("Panel_game{}", ++panel);
        onTap(name + "/play", [this, &entry] { close([&entry] { goTo(entry); }); });
        if (!isPlayable(entry.game)) {
            showComingSoon(get(name));
        } else if (isLocked(entry)) {
            // Nothing is offered that cannot be played yet: the button, which leads to how it opens, shows the lock.
            engine::Node& play = get(name).get("play");
            setTextKey(get(name).get("new/text_newgame"), "zy_locked");
            play.get("Text_15").setVisible(false);
            play.get("lock").setVisible(true);
        }
    }
    return true;
}

void News::dismiss() {
    // The next pop-up waits until this one has gone, so that the two do not share `m_ifClick`.
    close([startPop = m_ifStartPop] {
        sdkTool().myGameAnalyticsEvent("Button_1:Info_Exit");
        if (startPop) globalData().showStartLayerPop();
    });
}

}  // namespace game_ui
