/*
 * Plays through the dialogs that sell or lend games, packages and themes, and checks the coins and
 * the locks afterwards. Most tests first change lock tables, prices or coins, then build the home
 * screen, open a dialog by a tap or by its show function, and answer it. Purchases and trials are
 * written to the store while edits to the tables last only as long as the program, so tests over
 * several runs apply the table edits again where they need them.
 */
#include <gmock/gmock.h>

#include "core/data/ConfigTables.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/scene/Notifications.h"
#include "game_ui/progression/LockGame.h"
#include "game_ui/progression/LockGameLevel.h"
#include "game_ui/progression/LockGameNews.h"
#include "game_ui/progression/LockTheme.h"
#include "game_ui/progression/PreviewTheme.h"
#include "game_ui/progression/rules/Locks.h"
#include "game_ui/progression/rules/Playable.h"
#include "game_ui/shop/ThemeLayer.h"
#include "support/game/GameTest.h"
#include "support/standin/StandInDriver.h"

namespace game_ui {
namespace {

using core::store;
using drive::Driver;

constexpr int kConnect = 0;
constexpr int kBridges = 2;
constexpr int kBridgesPrice = 250;
// This package opens by the player's level, unlike kBridges, which is sold for coins.
constexpr int kPackageByLevel = 8;
constexpr int kGamePrice = 350;
constexpr int kSpring = 4;
constexpr float kVideoSeconds = 5;

/// A game that was never played would open its first level instead of its packages.
void goHomeAsRegular(Driver& game) {
    store().set(key::kFirstGameChosen, true);
    store().SetBoolForKey(std::string(key::kGamePlayedPrefix) + "FLOW", true);
    game.home();
}

/// Puts Connect, which is always playable, behind a lock. The home screen is built after this.
void lockConnect(Driver& game) {
    // The record asks for level 9 or kGamePrice coins, and tests read both numbers back from the
    // dialog.
    g_mapGameLockData[10000] = {10000, "lock_10000", GameLockData::kByLevelOrCoins, 9, kGamePrice, "CONNECT", "FLOW"};
    goHomeAsRegular(game);
}

void allowGameTrial() {
    // The lookup gives read-only access to the game's record. The cast changes that record itself,
    // so later lookups see the trial too.
    const_cast<GameInfo*>(findGameInfo("FLOW"))->trial = GameInfo::kVideoTrial;
}

void tapAndWait(Driver& game, std::string_view path, std::string_view layer) {
    // The results of these steps are dropped. A step that fails shows up in the checks the caller
    // makes next.
    game.ready();
    game.tap(path);
    game.waitFor(layer);
}

void tapTwice(Driver& game, std::string_view path) {
    // The point is taken before the first tap, which may remove the button. The second tap then
    // lands on the same spot, as a quick double tap would.
    const Vec2 point = game.find(path)->worldBounds().center();
    game.tap(point);
    game.tap(point);
}

void openExtensionLock(Driver& game, int package) {
    goHomeAsRegular(game);
    tapAndWait(game, "SelectGame/FLOW", "SelectModelPackage");
    // Switches from the classic packages to the extension ones, which carry the coin locks.
    game.tap("model_1/model2");
    tapAndWait(game, "package" + std::to_string(package) + "/coinLock", "LockGame");
}

void watchVideo(Driver& game, std::string_view button) {
    game.tap(button);
    game.wait(kVideoSeconds);
}

// The percent is stored as given, so tests can also pass one that is no valid discount. Call it
// before the dialog opens, since the dialog works out its price from these values.
void startDiscount(int percent) {
    store().set(key::kUnlockOfferGame, "FLOW");
    store().set(key::kUnlockOfferPercent, percent);
    globalData().setUnlockGameBoxTime(core::CountDowns::kUnlockOfferSeconds);
}

void openSpringPreview(Driver& game) {
    game.home();
    // The theme page is put on the main layer directly instead of being reached through the shop.
    // Its entry #4 is the theme kSpring.
    game.mainLayer().addChild(ThemeLayer::create(), LockDialog::kZOrder);
    tapAndWait(game, "ThemeLayer/#4", "PreviewTheme");
}

using LockDialogs = GameTest;

TEST_F(LockDialogs, AGameIsBoughtOnceTheCoinsSufficeAndStaysOpen) {
    earlierRun([](Driver& game) {
        lockConnect(game);
        // One coin short: the button leads to the shop and the game stays locked.
        store().set(key::kCoins, kGamePrice - 1);
        tapAndWait(game, "SelectGame/FLOW", "LockGameLevel");
        EXPECT_EQ(game.text("Text_coin"), "350");
        EXPECT_FALSE(game.shows("LockGameLevel/video"));
        tapAndWait(game, "LockGameLevel/ok", "otherToShop");
        EXPECT_TRUE(locks().isGameLocked(kConnect, 0, 0));

        game.back();
        game.waitFor("LockGameLevel");
        // Enough for two purchases, so a double tap that paid twice would leave 0 instead of 350.
        store().set(key::kCoins, 2 * kGamePrice);
        tapTwice(game, "LockGameLevel/ok");
        EXPECT_EQ(game.coins(), kGamePrice);
    });
    // The lock is set again for the new run, but the purchase was saved, so the tile now leads
    // straight to the packages.
    lockConnect(game());
    tapAndWait(game(), "SelectGame/FLOW", "SelectModelPackage");
}

TEST_F(LockDialogs, TheSpotlightLiesOnTheLevelBadgeAndLeadsToThePanelAndBack) {
    lockConnect(game());
    // Measured before the dialog opens, since the spotlight has to lie within 8 units of the badge
    // on the home screen.
    const Rect badge = game().find("rank/bt")->worldBounds();
    tapAndWait(game(), "SelectGame/FLOW", "LockGameLevel");
    EXPECT_LT(glm::distance(game().find("spotlight/badge")->worldBounds().center(), badge.center()), 8);

    tapAndWait(game(), "spotlight/badge", "getLevelPanel");
    EXPECT_FALSE(game().shows("LockGameLevel"));
    game().back();
    game().waitFor("LockGameLevel");
    EXPECT_EQ(game().text("text_lv"), "9");
}

TEST_F(LockDialogs, TheLevelPanelAlsoOpensAndReturnsOverAPuzzle) {
    lockConnect(game());
    game().level("FLOW", kClassicMode, 0, 4);
    // Over a puzzle there is no badge to light up, so the dialog leaves the spotlight out and the
    // level panel is reached through Image_need.
    LockGameLevel::show(kConnect, LockGameType::Unlock, true);
    EXPECT_FALSE(game().shows("spotlight"));
    tapAndWait(game(), "Image_need", "getLevelPanel");
    game().back();
    game().waitFor("LockGameLevel");
    EXPECT_TRUE(game().shows("LockGameLevel/ok"));
}

TEST_F(LockDialogs, ADiscountIgnoresTheCheaperGroupAndEndsInPlace) {
    // Set before the game starts. In this group the game costs 250 instead of 350.
    options.prepare = [] { core::overrideSetting("remote.ab_unlockgamecoins", "2"); };
    lockConnect(game());
    startDiscount(30);
    tapAndWait(game(), "SelectGame/FLOW", "LockGameLevel");
    EXPECT_EQ(game().text("Text_coin_old"), "350");
    // 30% of 350 is 105, which leaves 245. Taken from the group's price of 250 it would have been
    // 175.
    EXPECT_EQ(game().text("Text_coin_new"), "245");
    EXPECT_EQ(game().text("Text_off"), "-30%");

    // The offer is cleared before the message, so that the open dialog finds none when it looks
    // again. It then falls back to the group's price without being reopened.
    store().set(key::kUnlockOfferGame, key::kNoUnlockOffer);
    engine::notify(msg::kExtraBoxTimeout);
    EXPECT_FALSE(game().shows("Text_off"));
    EXPECT_EQ(game().text("Text_coin"), "250");

    game().home();
    startDiscount(30);
    // Exactly the reduced price, so the purchase leaves nothing, and charging either higher price
    // would fail.
    store().set(key::kCoins, 245);
    tapAndWait(game(), "SelectGame/FLOW", "LockGameLevel");
    game().tap("ok_discount");
    EXPECT_EQ(game().coins(), 0);
    EXPECT_FALSE(locks().isGameLocked(kConnect, 0, 0));
}

TEST_F(LockDialogs, ABadPercentIsNoDiscountAndABadMarkerStaysText) {
    lockConnect(game());
    // More than the whole price cannot be taken off, so the dialog shows the full one.
    startDiscount(150);
    tapAndWait(game(), "SelectGame/FLOW", "LockGameLevel");
    EXPECT_EQ(game().text("Text_coin"), "350");

    game().home();
    startDiscount(20);
    // The text holds several format markers. The first %d is replaced by the percent and the
    // others stay as written, so the text must not be passed on as a format for printing.
    language_str["discountoff"] = "%s%n %d %d";
    tapAndWait(game(), "SelectGame/FLOW", "LockGameLevel");
    EXPECT_EQ(game().text("Text_off"), "%s%n 20 %d");
}

TEST_F(LockDialogs, AGameTrialLeadsToItsPackagesWhoseNoticeLendsOneOrSellsTheGame) {
    allowGameTrial();
    // Called for its effect alone: the game runs before the package records are edited, and the
    // home screen is built after that.
    game();
    g_mapPackageInfo["FLOW_0_1"].trial = g_mapPackageInfo["FLOW_0_2"].trial = PackageInfo::kVideoTrial;
    lockConnect(game());
    tapAndWait(game(), "SelectGame/FLOW", "LockGameLevel");
    watchVideo(game(), "LockGameLevel/video");
    game().waitFor("SelectModelPackage");

    tapAndWait(game(), "package1/trialLock", "LockGameNews");
    EXPECT_FALSE(game().shows("LockGameNews/cancel"));
    watchVideo(game(), "LockGameNews/video");
    EXPECT_TRUE(locks().isGameVideoTryWatched(kConnect, kClassicMode, 1));

    game().wait(2);
    // The watched video may already have opened the package's levels. Going back only in that case
    // brings both outcomes to the package list.
    if (game().shows("SelectLevelLayer")) game().back();
    game().wait(2);
    // The video lent package 1 alone. Package 2 keeps its lock, and the notice there is used to
    // reach the sale of the whole game.
    EXPECT_FALSE(game().shows("package1/trialLock"));
    tapAndWait(game(), "package2/trialLock", "LockGameNews");
    tapAndWait(game(), "LockGameNews/ok", "LockGameLevel");
    EXPECT_FALSE(game().shows("spotlight"));
}

TEST_F(LockDialogs, TheNoticeOfAPackageWithItsOwnLockLeadsToThatLock) {
    game().home();
    // The notice is opened directly for a package that has a lock of its own, so its button must
    // lead to the package's price and not to that of the game.
    LockGameNews::show(kConnect, kExtensionMode, kBridges, LockGameType::Unlock);
    tapAndWait(game(), "LockGameNews/ok", "LockGame");
    EXPECT_EQ(game().text("num_need"), "250");
    EXPECT_FALSE(game().shows("LockGame/video"));
}

TEST_F(LockDialogs, APackageCostsExactlyItsPriceAndTheDialogFollowsTheShop) {
    openExtensionLock(game(), kBridges);
    tapAndWait(game(), "LockGame/ok", "otherToShop");
    // The coins are put into the store while the shop is open, and the message tells of the
    // change. The dialog has to show the new sum when the player returns.
    store().set(key::kCoins, kBridgesPrice);
    engine::notify(msg::kShopCoinsUpdate);
    game().back();
    game().waitFor("LockGame");
    EXPECT_EQ(game().text("num_have"), "250");

    tapAndWait(game(), "LockGame/ok", "SelectModelPackage");
    game().wait(1);
    // The coins equalled the price, so 0 shows that exactly the price was taken.
    EXPECT_EQ(game().coins(), 0);
    EXPECT_FALSE(game().shows("package2/coinLock"));
}

TEST_F(LockDialogs, APackageLockedByLevelExplainsLevelsAndTakesNoCoins) {
    openExtensionLock(game(), kPackageByLevel);
    // Kept for the end, since the button of a lock by level explains how to rise and must not
    // charge.
    const int coins = game().coins();
    tapAndWait(game(), "LockGame/ok", "getLevelPanel");
    game().back();
    game().waitFor("LockGame");
    EXPECT_EQ(game().coins(), coins);
}

TEST_F(LockDialogs, OnlyAWholeVideoEarnsATrialWhichIsThenEnteredAtOnce) {
    earlierRun([](Driver& game) {
        skipStartPopups();
        openExtensionLock(game, kBridges);
        game.tap("LockGame/video");
        standin::answer(game.host(), standin::kVideoPanel, "cancel");
        // Waits the full length of a video after the cancel, so that a reward that came late would
        // be noticed.
        game.wait(kVideoSeconds);
        EXPECT_EQ(game.layers().back(), "LockGame");
        EXPECT_FALSE(locks().isGameVideoTryWatched(kConnect, kExtensionMode, kBridges));

        watchVideo(game, "LockGame/video");
        tapAndWait(game, "level0", "InGameLayer");
        EXPECT_EQ(globalData().m_curPackage, kBridges);
        EXPECT_TRUE(game.solve());
    });
    openExtensionLock(game(), kBridges);
    // The trial earned in the earlier run is remembered, and the button offers to enter instead of
    // another video.
    EXPECT_EQ(game().text("video/Text_15"), "Enter");
    game().tap("LockGame/video");
    // Shorter than the time a video is given, so the levels are reached without one. The package
    // still counts as locked, because a trial is not a purchase.
    game().wait(3);
    EXPECT_TRUE(game().shows("SelectLevelLayer/trialPanel"));
    EXPECT_TRUE(locks().isGameLocked(kConnect, kExtensionMode, kBridges));
}

TEST_F(LockDialogs, TheUnlockButtonStepsBackOnlyBesideAVideoThatIsPutFirstWhileTheCoinsFallShort) {
    // Returns the colour of the unlock button in a fresh dialog. A colour that differs from the
    // plain Unlock dialog means that the button steps back behind the video.
    const auto unlockColor = [](Driver& game, LockGameType type) {
        game.home();
        LockGame::show(kConnect, kExtensionMode, kBridges, type);
        game.ready();
        return game.find("LockGame/ok")->color();
    };
    earlierRun([&](Driver& game) {
        EXPECT_NE(unlockColor(game, LockGameType::UnlockOrTrial), unlockColor(game, LockGameType::Unlock));
        store().set(key::kCoins, kBridgesPrice);
        EXPECT_EQ(unlockColor(game, LockGameType::UnlockOrTrial), unlockColor(game, LockGameType::Unlock));
        // Back to too few coins, so that in the next run the setting is the only reason left for
        // equal colours.
        store().set(key::kCoins, 0);
    });
    core::overrideSetting("remote.videofix_2", "0");
    EXPECT_EQ(unlockColor(game(), LockGameType::UnlockOrTrial), unlockColor(game(), LockGameType::Unlock));
}

TEST_F(LockDialogs, APackageWithoutARecordIsDrawnPlainAndStillSold) {
    game().home();
    // Removes what is known about the package's looks and trial but not its lock, so the dialog
    // has no video to offer and can still sell.
    g_mapPackageInfo.erase("FLOW_1_2");
    store().set(key::kCoins, kBridgesPrice);
    LockGame::show(kConnect, kExtensionMode, kBridges, LockGameType::UnlockOrTrial);
    game().ready();
    EXPECT_FALSE(game().shows("LockGame/video"));
    game().tap("LockGame/ok");
    EXPECT_FALSE(locks().isGameLocked(kConnect, kExtensionMode, kBridges));
}

TEST_F(LockDialogs, WithoutAVideoATipShowsAndTheDialogStays) {
    options.prepare = [] { core::overrideSetting("standin.video.fails", "on"); };
    openExtensionLock(game(), kBridges);
    game().tap("LockGame/video");
    EXPECT_THAT(game().tree(), testing::HasSubstr("still loading"));
    EXPECT_TRUE(game().waitFor("LockGame"));
}

TEST_F(LockDialogs, OpeningAllExtensionsClosesTheDialogEvenAsItOpens) {
    game().home();
    LockGame::show(kConnect, kExtensionMode, kBridges, LockGameType::Unlock);
    // Comes right after show, with no time in between, so the dialog is told to close while it is
    // still opening.
    unLockAllExtensionPack();
    game().ready();
    EXPECT_FALSE(game().isOpen("LockGame"));
}

TEST_F(LockDialogs, WhatHasNoPuzzleOrNoPriceIsNotOffered) {
    game().home();
    // A lock with a price of 0, which must not turn into a free sale.
    g_mapGameLockData[10109] = {10109, "lock_10109", GameLockData::kByCoins, 1, 0, "CONNECT", "FLOW"};
    // Clicks are off beforehand, so the check below proves that the refused dialogs turned them on
    // again. Otherwise the screen would stay deaf to taps.
    globalData().m_ifClick = false;
    LockGame::show(kConnect, kExtensionMode, 9, LockGameType::Unlock);
    // kGameCount lies one past the last game.
    LockGameLevel::show(kGameCount, LockGameType::Unlock);
    EXPECT_FALSE(game().isOpen("LockGame") || game().isOpen("LockGameLevel"));
    EXPECT_TRUE(globalData().m_ifClick);
    EXPECT_FALSE(PreviewTheme::create(6) || LockTheme::create(-1));
}

TEST_F(LockDialogs, ALevelUpAnnouncesTheGameItOpensAndItsButtonGoesThere) {
    game().home();
    skipStartPopups();
    setPlayableTest({});
    g_mapGameLockData[core::findLock("SPLAT", 0, 0)->lockId].needValue = 2;
    // The tile must be out of view at first, or finding it in view at the end would not show that
    // the button scrolled there.
    const auto tileInView = [this] {
        return game().mainLayer().worldBounds().contains(game().find("SelectGame/SPLAT")->worldBounds().center());
    };
    EXPECT_FALSE(tileInView());

    // One point short of the next level, so that a single solved puzzle lifts the player to level
    // 2, where the lock opens. The value goes to the global data and to the store alike.
    store().set(key::kLevelExp, globalData().m_levelExp = core::PlayerLevel::getLevelUpExp(1) - 1);
    game().level("FLOW", kClassicMode, 0, 4);
    game().solve();
    game().waitFor("UnlockGame");
    EXPECT_EQ(game().text("text_name"), "Splat");
    EXPECT_EQ(locks().getUnlockedGame(), 1);

    tapAndWait(game(), "UnlockGame/ok", "StartLayer");
    game().wait(3);
    EXPECT_TRUE(tileInView());
}

TEST_F(LockDialogs, StartingUpOpensWhatTheStoredLevelHasReached) {
    // Only the level is stored, with no rise that could announce anything. The next start has to
    // open what level 18 has reached and leave the package sold for coins closed.
    earlierRun([](Driver&) { store().set(key::kPlayerLevel, 18); });
    game().home();
    EXPECT_TRUE(locks().isGameCoinUnlocked(kConnect, kExtensionMode, kPackageByLevel));
    EXPECT_TRUE(locks().isGameLocked(kConnect, kExtensionMode, kBridges));
}

TEST_F(LockDialogs, ATriedThemeLastsOneRunAndABoughtOneStays) {
    earlierRun([](Driver& game) {
        openSpringPreview(game);
        watchVideo(game, "PreviewTheme/video");
        EXPECT_EQ(globalData().getThemeIndex(), kSpring);
        game.home();
    });
    earlierRun([](Driver& game) {
        openSpringPreview(game);
        // One coin short leaves theme 0, which also shows that the theme tried in the run before
        // did not last. With 350 the purchase goes through and takes everything.
        store().set(key::kCoins, 349);
        game.tap("premenent");
        EXPECT_EQ(globalData().getThemeIndex(), 0);
        store().set(key::kCoins, 350);
        game.tap("premenent");
        EXPECT_EQ(game.coins(), 0);
    });
    game().home();
    EXPECT_EQ(globalData().getThemeIndex(), kSpring);
}

TEST_F(LockDialogs, TheThemeLockReportsOnePurchase) {
    game().home();
    store().set(key::kCoins, 1000);
    std::vector<std::pair<int, int>> bought;
    runningScene().addChild(LockTheme::create(5), LockDialog::kZOrder)->setLockFunc([&](int theme, int price) {
        bought.emplace_back(theme, price);
    });
    game().waitFor("LockThemeLayer");
    // 1000 coins would pay for two themes at 350, so a second report would show that the double
    // tap bought twice.
    tapTwice(game(), "LockTheme/ok");
    EXPECT_THAT(bought, testing::ElementsAre(std::pair{5, 350}));
    EXPECT_TRUE(store().GetBoolForKey("Skin_5"));
}

}  // namespace
}  // namespace game_ui
