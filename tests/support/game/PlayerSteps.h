#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "core/sound/SoundFiles.h"
#include "core/state/UIGlobalData.h"
#include "core/store/StoredDate.h"
#include "core/store/UserFileData.h"
#include "drive/driver/Driver.h"
#include "engine/animation/Skeleton.h"
#include "frame/TutorialHand.h"

/// A level by its mode, its package in that mode and its index in the package.
struct LevelSpot {
    int mode;
    int package;
    int index;
};

/// Opens the open level's how-to-play from its pause menu and gives its demonstration, the first moving picture on the
/// page; null if the page or its picture did not come.
inline engine::Skeleton* openHelpDemonstration(drive::Driver& driver) {
    if (!(driver.tap("set/1") && driver.tap("PauseLayer/help") && driver.waitFor("HelpLayer"))) return nullptr;
    engine::Node* page = driver.find("HelpLayer/game");
    engine::Skeleton* demonstration = nullptr;
    if (page)
        page->forEachNode([&demonstration](engine::Node& node) {
            if (!demonstration) demonstration = dynamic_cast<engine::Skeleton*>(&node);
        });
    return demonstration;
}

/// How often the sound of a refused move has played.
inline int timesRefused(drive::Driver& driver) {
    return driver.host().audio().timesPlayed(soundFile(Sfx::Refused));
}

/// After a move that a lesson did not take: whether the refusal sounded since `refusedBefore` and, within half a
/// second, the lesson's hand shows its move again from `start`, a point on the screen.
[[nodiscard]] inline bool lessonShowsItsMoveAgain(drive::Driver& driver, int refusedBefore, Vec2 start) {
    if (timesRefused(driver) <= refusedBefore) return false;
    for (float waited = 0; waited < 0.5f; waited += 0.05f) {
        const auto* hand = driver.find<frame::TutorialHand>("TutorialHand");
        if (hand && hand->isVisible() && !hand->isResting() && glm::distance(hand->fingertip(), start) < 2) return true;
        driver.wait(0.05f);
    }
    return false;
}

/// Opens a level of `game` from the home screen, or fails the test.
inline void openLevel(drive::Driver& driver, std::string_view game, LevelSpot spot) {
    ASSERT_TRUE(driver.level(game, spot.mode, spot.package, spot.index));
}

/// Goes home and opens the level again as continuing the last game does, so that it goes on from its saved play.
inline void continueLevel(drive::Driver& driver, std::string_view game, LevelSpot spot) {
    ASSERT_TRUE(driver.home());
    game_ui::globalData().setGameContinue(true);
    openLevel(driver, game, spot);
}

/// Waits for the level-complete panel of a solved level; false if it does not come.
[[nodiscard]] inline bool resultOpens(drive::Driver& driver) {
    return driver.waitUntil("the result", [&] { return driver.isOpen("GameOverLayer"); });
}

/// Skips the open level's lesson and leaves the how-to-play that may follow it; false unless the board is back.
[[nodiscard]] inline bool skipLesson(drive::Driver& driver) {
    if (!driver.tap("skip")) return false;
    driver.wait(1);
    if (driver.isOpen("HelpLayer")) driver.back();
    return driver.waitFor("InGameLayer");
}

/// Stores the first levels of the first game as passed and the news as read, so that the next run starts with its
/// start pop-ups. Today's reward is taken unless `rewardDue`; the mini-game hub's daily coins always are.
inline void becomeReturningPlayer(bool rewardDue = false, int passedLevels = 1) {
    for (int level = 0; level < passedLevels; ++level) game_ui::globalData().setGamePassLevelNew(0, 0, 0, level);
    core::store().set(key::kNewsVersionOpened, key::kCurrentNewsVersion);
    core::storeToday(key::kHubCoinsClosed);
    if (!rewardDue) core::storeToday(key::kDailyRewardClaimed);
}

/// Leaves the rewarded video that is about to play before its end.
inline void abandonVideo(drive::Driver& game) {
    game.waitUntil("the video", [&] { return game.shows("standInVideo"); });
    game.back();
}

/// On a level that failed to load: a tap on the hint button costs nothing, and no result opens.
inline void expectHintCostsNothing(drive::Driver& game) {
    const int coins = game.coins();
    ASSERT_TRUE(game.tap("hit/1"));
    game.wait(2);
    EXPECT_EQ(game.coins(), coins);
    EXPECT_FALSE(game.isOpen("GameOverLayer"));
}
