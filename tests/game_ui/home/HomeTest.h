#pragma once

#include <gmock/gmock.h>

#include "core/sound/SoundFiles.h"
#include "core/state/Messages.h"
#include "core/state/RuntimeParam.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/scene/Notifications.h"
#include "support/LogCapture.h"
#include "support/game/GameTest.h"
#include "support/standin/StandInDriver.h"

/// The home screen and the selection screens, in English.
class HomeTest : public GameTest {
protected:
    static constexpr int kConnect = 0;
    static constexpr char kHome[] = "StartLayer";
    static constexpr char kList[] = "SelectModelPackage";
    static constexpr char kPlay[] = "InGameLayer";

    HomeTest() { core::overrideSetting("standin.language", "en"); }

    static game_ui::UIGlobalData& global() { return game_ui::globalData(); }

    /// Reaches the home screen, with nothing due that would pop up by itself.
    static void boot(drive::Driver& run) {
        ASSERT_TRUE(run.home());
        skipStartPopups();
        for (const auto& key : {key::kRatingAnswered, key::kNewPlayerBoxWasOffered, key::kThemeTipShown}) {
            core::store().set(key, true);
        }
        core::store().set(key::kMayAskCloudLogin, false);
    }

    static void pass(int game, int mode, int package, int count) {
        for (int level = 0; level < count; ++level) global().setGamePassLevelNew(game, mode, package, level);
    }

    /// Taps a node and waits for the screen that it leads to.
    bool go(std::string_view path, std::string_view layer) { return game().tap(path) && settle(layer); }
    bool goBack(std::string_view layer) {
        game().back();
        return settle(layer);
    }
    bool settle(std::string_view layer) {
        game().wait(0.1f);
        return game().waitFor(layer);
    }

    void changeTheme(Theme theme) {
        global().setThemeIndex(static_cast<int>(theme));
        global().LoadMapSkinDef();
        engine::notify(msg::kThemeChange);
    }

    /// The nodes of that name, shown or not.
    int count(std::string_view name) {
        int found = 0;
        game().mainLayer().forEachNode([&](engine::Node& node) { found += node.name() == name; });
        return found;
    }

    int timesPlayed(Sfx sound) { return game().host().audio().timesPlayed(soundFile(sound)); }
};
