/*
 * Follows the game from its start to the main scene and then through leaving, coming back, closing
 * and being killed. What a start depends on, such as the settings file and the screen's pixels, is
 * put in place before the first use of game().
 */
#include "app/GameApplication.h"
#include "base/Clock.h"
#include "base/FileIO.h"
#include "core/config/Setting.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "support/game/GameTest.h"

namespace {

using game_ui::globalData;

class StartUp : public GameTest {
protected:
    // The clock jumps between the two calls, so the game can learn of the absence only by
    // comparing times. A negative number turns the clock back.
    void stayAway(int seconds) {
        game().host().enterBackground();
        Clock::set(Clock::now() + seconds);
        game().host().enterForeground();
    }
};

TEST_F(StartUp, GoesFromTheLogoThroughLoadingToTheMainScene) {
    game().wait(0.1f);
    EXPECT_TRUE(game().shows("LogoScene"));
    EXPECT_EQ(engine::Stage::get().size(), Size(1080, 1920));
    EXPECT_EQ(engine::textures().format(), engine::Texture::Format::Rgba8888);
    EXPECT_TRUE(engine::textures().contains("logo/Default@2x.png"));

    game().wait(3);
    EXPECT_TRUE(game().shows("LoadingScene"));
    EXPECT_FALSE(game().shows("cn_tip"));
    EXPECT_FALSE(engine::textures().contains("logo/Default@2x.png"));
    EXPECT_FALSE(globalData().getCanKeyBack());

    game().wait(0.5f);
    EXPECT_TRUE(game().shows("GameScene"));
    EXPECT_TRUE(globalData().getCanKeyBack());
    EXPECT_EQ(game().coins(), 100);
}

TEST_F(StartUp, FitsATallDeviceWithLittleMemory) {
    // With 1023 MB the textures take the smaller Rgba4444 format, where the ordinary start above
    // has Rgba8888.
    ASSERT_TRUE(file::write(folder / core::kSettingsFileName, "standin.notch = on\nstandin.memory_mb = 1023\n"));
    options.pixels = {1125, 2436};
    ASSERT_TRUE(game().home());
    EXPECT_EQ(game().mainLayer().size(), Size(1125, 2436));
    EXPECT_EQ(engine::textures().format(), engine::Texture::Format::Rgba4444);
}

TEST_F(StartUp, RefusesADataFolderThatCannotBeMade) {
    // A plain file lies where the path needs a folder, so nothing can be made below it.
    ASSERT_TRUE(file::write(folder / "file", ""));
    app::GameApplication application(folder / "file/data");
    EXPECT_FALSE(application.start());
}

TEST_F(StartUp, TimeAwayComesOffTheCountDowns) {
    game().wait(1);
    game_ui::UIGlobalData& global = globalData();
    global.m_giftCountDown = 1000;
    global.m_hintOffCountDown = 100;
    global.m_adCountDown = 0;
    global.m_ifVideoPlaying = true;

    // 1000 - 600 leaves 400. 100 - 600 would fall below zero and is held at 1, while a count that
    // is already 0 stays there.
    stayAway(600);
    EXPECT_EQ(global.m_giftCountDown, 400);
    EXPECT_EQ(global.m_hintOffCountDown, 1);
    EXPECT_EQ(global.m_adCountDown, 0);

    // A clock turned back must not lengthen a count: it stays at 400 and does not become 5400.
    stayAway(-5000);
    EXPECT_EQ(global.m_giftCountDown, 400);
}

TEST_F(StartUp, ComingBackOfflineAsksForTheNetworkTipUnlessAVideoPlays) {
    core::overrideSetting("standin.online", "off");
    game().wait(1);
    int tips = 0;
    const auto listening = engine::subscribe(msg::kNetTip, [&](const std::string&) { ++tips; });
    stayAway(5);
    EXPECT_EQ(tips, 1);

    globalData().m_ifVideoPlaying = true;
    stayAway(5);
    EXPECT_EQ(tips, 1);
}

TEST_F(StartUp, ClosingOrLeavingLosesNothing) {
    earlierRun([](drive::Driver& run) {
        run.home();
        core::store().add(key::kCoins, 1);
        // Only the shared flag is set here. The run's closing has to carry it into the store,
        // where the last line looks for it.
        globalData().m_ifNoAdsBought = true;
    });
    // A killed run does not close in the ordinary way, so going to the background must already
    // have saved: 100 + 1 + 10 = 111.
    earlierKilledRun([](drive::Driver& run) {
        run.home();
        core::store().add(key::kCoins, 10);
        run.host().enterBackground();
    });
    EXPECT_EQ(game().coins(), 111);
    EXPECT_TRUE(core::store().get(key::kNoAds));
}

TEST_F(StartUp, ClosingDoesNotBringDeletedDataBack) {
    earlierRun([](drive::Driver& run) {
        run.home();
        core::store().ClearAll();
        // Written after the deletion, so closing the run must not save it.
        core::store().set(key::kCoins, 500);
    });
    EXPECT_FALSE(file::exists(folder / "Game.dat"));
    EXPECT_EQ(game().coins(), 100);
}

}  // namespace
