/*
 * Plays the way from the home screen through cards and levels into play and back, both by taps and
 * by the messages that other screens send, and checks what is shown, counted and stored. Cards and
 * level cells share one layer, kList, so arriving there does not tell which of them is on view;
 * the title or a node such as level0 does. go() and goBack() let the screen settle before the next
 * step. Progress, locks, coins and the click flag are shared state, reached through global(),
 * locks() and store(), and tests change them directly to set up a case.
 */
#include "core/data/ConfigTables.h"
#include "core/progress/GameInfo.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Time.h"
#include "frame/IGameBase.h"
#include "frame/PuzzleTable.h"
#include "game_ui/home/HomeTest.h"
#include "game_ui/home/StartLayer.h"
#include "game_ui/progression/rules/Locks.h"
#include "game_ui/progression/rules/MissionLogic.h"
#include "support/game/SpoiledAsset.h"

namespace {

using core::store;
using drive::Driver;
using engine::notify;
using frame::LevelRef;
using game_ui::locks;
using testing::ElementsAre;

// Places in the game list, like kConnect in the base class. They index tiles and progress as well
// as locks.
constexpr int kBlocks = 1;
constexpr int kPlumber = 7;

/// Where each part of a skeleton stands and how it shows, at the frame that it was last posed at.
std::vector<std::tuple<Vec2, float, Vec2, Vec2, int, Color>> poseOf(const engine::Node& node) {
    // Walks the children depth first, so two poses of the same skeleton line up part by part. The
    // node itself is left out, and a hidden part counts as opacity 0, so hiding a part and fading
    // it out compare alike.
    std::vector<std::tuple<Vec2, float, Vec2, Vec2, int, Color>> pose;
    for (const engine::Ref<engine::Node>& child : node.children()) {
        pose.emplace_back(child->position(), child->rotation(), child->scale(), child->size().corner(),
                          child->isVisible() ? child->opacity() : 0, child->color());
        std::ranges::move(poseOf(*child), std::back_inserter(pose));
    }
    return pose;
}

// Shortcuts to the screens where these tests begin. The ASSERTs in the void helpers leave only the
// helper, so a test goes on after one has failed.
class Selection : public HomeTest {
protected:
    // One level is passed first, because the tile of a game without progress leads straight into
    // level one and not to the cards.
    void openCards() {
        boot(game());
        pass(kConnect, kClassicMode, 0, 1);
        ASSERT_TRUE(go("SelectGame/FLOW", kList));
    }
    // The second tab holds the extension packages, numbered 0 to 8, of which 1 to 8 start with a
    // coin lock.
    void openExtension() {
        openCards();
        ASSERT_TRUE(go("model_1/model2", kList));
    }

    /// Makes a game playable, with Connect's levels.
    static void lendPuzzlesTo(const char* game) {
        // Loops over a copy, as add() changes the table itself.
        for (auto [place, row] : frame::PuzzleTable::Rows(frame::puzzleTable().rows())) {
            // exchange() renames the row and returns its old owner in one step, so rows of other
            // games are skipped and Connect's go on under the new name.
            if (std::exchange(row.game, game) != "FLOW") continue;
            // A package for which the game already has puzzles keeps them.
            if (!frame::puzzleTable().find(game, row.mode, row.package)) frame::puzzleTable().add(row);
        }
    }

    // Solves the level on screen and moves on. The closing wait gives the next level time to come
    // up, so calls can follow one another.
    void winAndGoOn() {
        ASSERT_TRUE(game().waitFor(kPlay));
        game().wait(1);
        ASSERT_TRUE(game().solve());
        ASSERT_TRUE(game().tap("GameOverLayer/next"));
        game().wait(2);
    }

    // Leads to the level cells, not to the cards; it takes one more goBack() to see those.
    bool leaveLevel() { return game().waitFor(kPlay) && goBack("PauseLayer") && go("PauseLayer/back", kList); }

    bool hasCoinLock(int package) { return game().shows(fmt::format("package{}/coinLock", package)); }
    game_ui::StartLayer& startLayer() { return game().mainLayer().get<game_ui::StartLayer>(kHome); }
};

TEST_F(Selection, TheFirstTapLandsInLevelOneAndBackWalksAllTheWayOut) {
    ASSERT_TRUE(game().home());
    // No level is passed yet, so the tile skips cards and cells. The way back still goes through
    // both.
    ASSERT_TRUE(go("SelectGame/FLOW", kPlay));
    EXPECT_EQ(global().m_curLevel, 0);
    EXPECT_TRUE(store().get(key::kFirstGameChosen));

    ASSERT_TRUE(leaveLevel());
    EXPECT_EQ(game().text("title/name"), "Novice A");
    EXPECT_TRUE(game().shows("level0/newIcon"));
    ASSERT_TRUE(goBack(kList));
    EXPECT_EQ(game().text("title/name"), "Connect");
    EXPECT_TRUE(game().shows("package0") && !game().shows("level0"));
    ASSERT_TRUE(goBack(kHome));
    EXPECT_TRUE(game().shows("SelectGame/FLOW") && game().shows("TopLayer") && game().shows("BottomLayer"));
    ASSERT_TRUE(goBack("ExitLayer"));
    EXPECT_TRUE(goBack(kHome));
}

TEST_F(Selection, TheRopeGamesCardsNameTheirKindOfRope) {
    ASSERT_TRUE(game().open("weave-packages"));
    // The kinds do not follow the package numbers: 5 is One rope like 0 and 1, and 6 is Mirror
    // like 2.
    for (const auto& [package, kind] : {std::pair{0, "One rope"},
                                        {5, "One rope"},
                                        {1, "One rope"},
                                        {6, "Mirror"},
                                        {2, "Mirror"},
                                        {3, "Two ropes"},
                                        {4, "Two ropes"}}) {
        EXPECT_EQ(game().text(fmt::format("package{}/modeTag/word", package)), kind) << package;
    }
    ASSERT_TRUE(game().open("home-packages"));
    EXPECT_FALSE(game().shows("package0/modeTag")) << "one kind of play needs no name";
}

TEST_F(Selection, CellCardAndTileAgreeAfterSolving) {
    openCards();
    ASSERT_TRUE(go("package0", kList));
    // Only level0 is passed, so level1 is next and level2 is still out of reach.
    ASSERT_TRUE(game().tap("level2"));
    // A short wait catches the cell in the middle of its shake; the longer one below lets it come
    // to rest at exactly 0.
    game().wait(0.1f);
    EXPECT_NE(game().find("level2")->rotation(), 0) << "a level ahead shakes";
    game().wait(2);
    EXPECT_FALSE(game().isOpen(kPlay)) << "a level ahead";
    EXPECT_EQ(game().find("level2")->rotation(), 0);
    EXPECT_EQ(timesPlayed(Sfx::Refused), 1);
    ASSERT_TRUE(go("level1", kPlay));
    winAndGoOn();
    // The second round solves level2, the cell that was refused above. With the level passed in
    // openCards() that makes the 3 shown on both card and tile.
    winAndGoOn();

    ASSERT_TRUE(leaveLevel());
    EXPECT_TRUE(game().shows("level3/newIcon"));
    // count() includes hidden nodes, so a marker that was merely hidden on an earlier cell would
    // be found.
    EXPECT_EQ(count("newIcon"), 1);
    ASSERT_TRUE(goBack(kList));
    EXPECT_EQ(game().text("package0/text"), "3/50");
    ASSERT_TRUE(goBack(kHome));
    EXPECT_EQ(game().text("FLOW/passlevel"), "3/1700");
}

TEST_F(Selection, TheFadedTabsDoNotCoverTheFirstRowOfLevels) {
    openCards();
    // Measured while the cards are up, because the tabs fade once the cells open but keep covering
    // the same place.
    const Rect tab = game().find("model_1/model1")->worldBounds();
    ASSERT_TRUE(go("package0", kList));
    // Takes the column of the cell and the height of the tab. The assertion after it makes sure
    // that the tap really falls where the tab used to be.
    const Vec2 point{game().find("level1")->worldPosition().x, tab.center().y};
    ASSERT_TRUE(tab.contains(point));
    game().tap(point);
    EXPECT_TRUE(game().waitFor(kPlay));
}

TEST_F(Selection, AFinishedPackageLeadsOnToPackageFiveAndItsMedalPlaysOnce) {
    boot(game());
    // Levels 0 to 48 are passed, which leaves level49, the one with the medal, as the last to win.
    pass(kConnect, kClassicMode, 0, 49);
    ASSERT_TRUE(go("SelectGame/FLOW", kList) && go("package0", kList));
    ASSERT_TRUE(go("level49/medal", kPlay));
    winAndGoOn();
    EXPECT_EQ(global().m_curPackage, 5);

    ASSERT_TRUE(leaveLevel());
    EXPECT_EQ(game().text("title/name"), "Novice B");
    // Forgets the sounds of play, so the single MedalIn counted below belongs to the returns to
    // the cards.
    game().host().audio().clearPlayed();
    ASSERT_TRUE(goBack(kList));
    EXPECT_EQ(game().text("package0/text"), "50/50");
    EXPECT_TRUE(game().shows("package0/wonMedal"));
    ASSERT_TRUE(goBack(kHome));
    game().wait(3);
    EXPECT_EQ(game().text("FLOW/medal_1/medalNum"), "1");

    ASSERT_TRUE(go("SelectGame/FLOW", kList));
    // On the second visit the medal is not played again, and the count of its sound, which covers
    // both visits, is still 1.
    EXPECT_FALSE(game().shows("package0/wonMedal"));
    EXPECT_EQ(timesPlayed(Sfx::MedalIn), 1);
    ASSERT_TRUE(goBack(kHome));
    EXPECT_EQ(game().find<engine::Skeleton>("FLOW/wonMedal")->animation(), "static");
}

TEST_F(Selection, TheLastPackageEndsOnTheCards) {
    boot(game());
    // Goes directly to the last level of the last package, so the card shows 1/50 and not a
    // finished package.
    ASSERT_TRUE(game().level("FLOW", kClassicMode, 4, 49));
    winAndGoOn();
    ASSERT_TRUE(game().waitFor(kList));
    // The title of the game, not of a package, shows that the cards and not the cells came up.
    EXPECT_EQ(game().text("title/name"), "Connect");
    EXPECT_EQ(game().text("package4/text"), "1/50");
    EXPECT_TRUE(goBack(kHome));
}

TEST_F(Selection, ALockedGameIsTriedForFiveLevelsAndThenBought) {
    boot(game());
    // Without puzzles the tile would only say that the game is coming soon, and no trial could
    // start.
    lendPuzzlesTo("PLUMBER");
    // The table hands out constant records, so the cast is needed to give this game the trial that
    // begins with a video.
    const_cast<GameInfo*>(findGameInfo("PLUMBER"))->trial = GameInfo::kVideoTrial;
    ASSERT_TRUE(go("SelectGame/PLUMBER", "LockGameLevel") && game().tap("LockGameLevel/video"));
    // Wins levels 0 to 4, which uses up the trial. The lock screen then comes back by itself.
    for (int level = 0; level < 5; ++level) winAndGoOn();

    ASSERT_TRUE(game().waitFor("LockGameLevel") && goBack(kList)) << "the discount that follows a trial";
    EXPECT_EQ(game().text("trialPanel/str"), "Tap to unlock all levels of Plumber");
    // The next level is locked, so no cell may be marked as new.
    EXPECT_EQ(count("newIcon"), 0);
    ASSERT_TRUE(go("level5", "LockGameNews")) << "the panel lies over the sixth level";
    // The first step back closes the lock screen and the second leads from the cells to the cards.
    ASSERT_TRUE(goBack(kList) && goBack(kList));
    EXPECT_TRUE(game().shows("package5/trialLock") && !game().shows("package0/trialLock"));

    // The text names game, mode and package. Trying package 5 as well moves the lock one card on,
    // to package 1, which comes after 5 in the order of play.
    notify(msg::kTryPackage, "PLUMBER,0,5");
    game().wait(1);
    EXPECT_TRUE(game().shows("package1/trialLock") && !game().shows("package5/trialLock"));

    // The lock is opened before the message goes out: the message only tells the screens of an
    // unlock and does not make one.
    locks().open(*locks().find(kPlumber, 0, 0));
    notify(msg::kUnlockGameInStart, "PLUMBER,0,0");
    ASSERT_TRUE(game().waitFor(kHome));
    EXPECT_FALSE(global().getTryInGameState() || game().shows("PLUMBER/lock/lock"));
}

TEST_F(Selection, ABoughtPackageLosesItsLockAndNoOtherDoes) {
    openExtension();
    store().set(key::kCoins, 300);
    ASSERT_TRUE(go("package2/coinLock", "LockGame") && go("LockGame/ok", kList));
    // 300 coins less the price of 250 leave 50.
    EXPECT_EQ(game().text("coins/num"), "50");
    EXPECT_EQ(timesPlayed(Sfx::Unlock), 1);
    for (int package = 1; package < 9; ++package) EXPECT_EQ(hasCoinLock(package), package != 2) << package;
    ASSERT_TRUE(go("package2", kList));
    // No trial panel and a visible sixth level mean that the package is owned, not just lent for
    // five levels.
    EXPECT_TRUE(game().shows("level5") && !game().shows("trialPanel"));
}

TEST_F(Selection, OnlyItsOwnUnlockEndsAPackagesTrial) {
    openExtension();
    // Five levels passed put the player right at the end of a trial, so level5 can be played only
    // once the package is unlocked.
    pass(kConnect, kExtensionMode, 2, 5);
    notify(msg::kTryPackageEx, "FLOW,1,2");
    // A second trial while the first is being opened must be ignored. That package 2 stayed the
    // tried one shows below, where only its own unlock ends the trial.
    notify(msg::kTryPackageEx, "FLOW,1,3");
    ASSERT_TRUE(settle(kList));
    // Each of these differs from the tried package in one part: the game, the package or the mode.
    for (const char* other : {"BLOCKS,1,2", "FLOW,1,3", "FLOW,0,2"}) notify(msg::kUnlockGameInPackage, other);
    game().wait(1);
    EXPECT_TRUE(global().getTryInPackageState() && game().shows("trialPanel"));
    EXPECT_EQ(count("level0"), 1);

    // The same notice twice must end the trial once and not mark a second cell as new.
    for (int twice = 0; twice < 2; ++twice) notify(msg::kUnlockGameInPackage, "FLOW,1,2");
    game().wait(1);
    EXPECT_FALSE(global().getTryInPackageState() || game().shows("trialPanel"));
    EXPECT_EQ(count("newIcon"), 1);
    EXPECT_TRUE(go("level5", kPlay));
}

TEST_F(Selection, AGameUnlockedDuringPlayKeepsItsCoinLocks) {
    openExtension();
    ASSERT_TRUE(go("package0", kList) && go("level0", kPlay));
    // Arrives while a level is being played. It unlocks the game as such, and the extension
    // packages that cost coins must stay locked.
    notify(msg::kUnlockGameInStart, "FLOW,0,0");
    ASSERT_TRUE(leaveLevel() && goBack(kList));
    for (int package = 1; package < 9; ++package) EXPECT_TRUE(hasCoinLock(package)) << package;
}

TEST_F(Selection, UnlocksForAListThatWasNeverBuiltStillSoundAndShowTheCoins) {
    openCards();
    store().set(key::kCoins, 12345);
    // Reads the mission's progress afresh on each call, so it can be compared before and after the
    // notices.
    const auto unlocked = [] { return missions().getCurTaskChainInfo(ChainType::PackagesUnlocked).progress; };
    const int before = unlocked();
    // Only the first tab has been opened, so there are no extension cards yet to take a lock off.
    // Of these three notices just this one adds to the mission, and one sound is played for them
    // all.
    notify(msg::kUnlockGameInPackage, "FLOW,1,3");
    notify(msg::kTryPackage, "FLOW,1,3");
    notify(msg::kUnlockAllExtension);
    EXPECT_EQ(timesPlayed(Sfx::Unlock), 1);
    EXPECT_EQ(unlocked(), before + 1);
    ASSERT_TRUE(go("model_1/model2", kList));
    // The list is built after the coins were set and the notices sent, and must still show the
    // current sum.
    EXPECT_EQ(game().text("coins/num"), "12345");
}

TEST_F(Selection, NoticesThatNameNoPackageChangeNothing) {
    openExtension();
    const int locksBefore = count("lock") + count("coinLock");
    // Missing parts, an unknown game, a package past the last one (8), a negative one and a mode
    // that does not exist.
    for (const char* text : {"", "FLOW", "FLOW,1", "NOPE,1,1", "FLOW,1,9", "FLOW,1,-1", "FLOW,2,0"}) {
        // A new capture for each text, so an earlier complaint cannot stand in for a missing one.
        const LogCapture log;
        for (const char* message : {msg::kUnlockGameInPackage, msg::kUnlockGameInStart, msg::kTryPackage,
                                    msg::kTryPackageEx, msg::kTryGame, msg::kNewBoardToModel}) {
            notify(message, text);
        }
        EXPECT_TRUE(log.contains("names no package")) << text;
    }
    game().wait(2);
    EXPECT_EQ(count("lock") + count("coinLock"), locksBefore);
    // The cards are still there and taps are still accepted, so no notice left the screen half
    // changed or blocked.
    EXPECT_TRUE(game().shows("package0") && global().m_ifClick);
}

TEST_F(Selection, TheTrialTipTakesAPercentSignInATranslationLiterally) {
    openExtension();
    global().setLanguage(static_cast<int>(Language::German));
    // A formatting function of the printf family would act on the %n. Only the first %s takes the
    // package name; the second has no value and stays as it is.
    game_ui::language_str["ItemAllLockTip"] = "100%n von %s, %s";
    notify(msg::kTryPackageEx, "FLOW,1,1");
    ASSERT_TRUE(settle(kList));
    EXPECT_EQ(game().text("trialPanel/str"), "100%n von Sechseck B, %s");
}

TEST_F(Selection, WoodIsLaidOnceAndTakenOffWhole) {
    openExtension();
    ASSERT_TRUE(go("package0", kList));
    // Nodes of this name exist without the theme too, so the test compares against this number and
    // not against zero.
    const int plain = count("wood");
    changeTheme(Theme::Wood);
    const int covers = count("wood");
    EXPECT_GT(covers, 150);
    // Announcing the theme that is already on must not lay a second cover over the first.
    changeTheme(Theme::Wood);
    EXPECT_EQ(count("wood"), covers);
    changeTheme(Theme::Halloween);
    EXPECT_EQ(count("wood"), plain);
    // The themes have been changed three times by now, and the marker for the next level must not
    // have been lost or doubled.
    EXPECT_EQ(count("newIcon"), 1);
    EXPECT_TRUE(game().shows("level0/xg_level"));
}

TEST_F(Selection, ImpatientTapsAndKeysOpenEachScreenOnce) {
    boot(game());
    pass(kConnect, kClassicMode, 0, 1);
    // Taps one fixed point and presses back on each turn. The point is worked out once, because
    // the node may be gone after the first tap.
    const auto hammer = [&](std::string_view path, int ticks) {
        const Vec2 point = game().find(path)->worldBounds().center();
        for (int i = 0; i < ticks; ++i) {
            game().tap(point);
            // As a popup does that happens to close meanwhile.
            global().m_ifClick = true;
            game().back();
        }
    };
    // Since the flag is forced open on each turn, it cannot hold back the later taps; the screens
    // have to refuse a second opening themselves.
    hammer("SelectGame/FLOW", 4);
    game().wait(3);
    EXPECT_THAT(game().layers(), ElementsAre(kHome, kList));
    hammer("package0", 4);
    game().wait(3);
    EXPECT_EQ(count("level0"), 1);
    hammer("level0", 4);
    game().wait(3);
    EXPECT_THAT(game().layers(), ElementsAre(kHome, kList, kPlay));
}

TEST_F(Selection, ATapWhileTheHomeComesBackOpensTheTileDrawnUnderIt) {
    // Two columns in a tall window: the right tile of a row slides through the place of the left one.
    core::overrideSetting("remote.mainui", "1");
    options.pixels = drive::kTallScreen;
    boot(game());
    pass(kConnect, kClassicMode, 0, 1);
    // Both games need progress, or a tap on one of their tiles would lead into a level and not to
    // the list that the sweep looks for.
    pass(kBlocks, kClassicMode, 0, 1);
    const engine::Node& grid = *game().find("SelectGame/scrollview");
    std::vector<const engine::Node*> tiles;
    for (int tile = 0; tile < global().gameCount(); ++tile) tiles.push_back(game().find(global().gameName(tile)));
    // The places of the two tiles at rest, before the sweep sets anything moving.
    const Rect left = tiles[kConnect]->worldBounds(), right = tiles[kBlocks]->worldBounds();
    // The two centres and two points 20 units inside the edges where the tiles face each other,
    // the places that one tile crosses on its way to the other side.
    const std::vector<Vec2> points{left.center(),
                                   right.center(),
                                   {right.origin().x + 20, right.center().y},
                                   {left.origin().x + left.size().width - 20, left.center().y}};
    // The last tile drawn over the point, which is the one in front.
    const auto drawnAt = [&](Vec2 point) -> std::string {
        // A tile scrolled out of the view may still have bounds over the point, but nothing is
        // drawn there.
        if (!grid.worldBounds().contains(point)) return "";
        const auto front = std::ranges::find_if(tiles.rbegin(), tiles.rend(), [&](const engine::Node* tile) {
            return tile->isShown() && tile->worldBounds().contains(point);
        });
        return front == tiles.rend() ? "" : std::string((*front)->name());
    };

    int opened = 0;
    // Each round taps one tick later than the one before. With four points in turn, each point is
    // tried 15 times, at every fourth tick.
    for (int tick = 0; tick < 60; ++tick) {
        const Vec2 point = points[tick % points.size()];
        ASSERT_TRUE(go("SelectGame/FLOW", kList));
        game().back();
        ASSERT_TRUE(game().waitUntil("the cards to go", [&] { return !game().isOpen(kList); }));
        for (int wait = 0; wait < tick; ++wait) game().wait(engine::kTickSeconds);
        // Asked before the tap, because the tiles go on moving while the tap is handled.
        const std::string drawn = drawnAt(point);
        game().tap(point);
        game().wait(2);
        // A tap during the entrance may open nothing. If it opens a game, though, it must be the
        // one that was drawn under the point.
        if (game().isOpen(kList)) {
            ++opened;
            EXPECT_EQ(global().gameName(global().m_curGame), drawn) << "tapped " << tick << " ticks into the way home";
            ASSERT_TRUE(goBack(kHome));
            // Lets the entrance finish, so the next round starts from a home screen at rest.
            game().wait(2);
        }
    }
    // The sweep reaches past the entrance, where every tap opens a game.
    EXPECT_GT(opened, 10);
}

TEST_F(Selection, TheHandPointsAtTheExtensionFromTheThirdVisitUntilItIsOpened) {
    openCards();
    // The hint node is always there; the hand is a child that it has only when it should be seen.
    const auto showsHand = [&] { return !game().find("model_1/hint")->children().empty(); };
    // openCards() was the first visit, and each turn checks the current visit before it starts the
    // next. The hand is thus expected on the third, and the loop ends on the fourth.
    for (const bool expected : {false, false, true}) {
        EXPECT_EQ(showsHand(), expected);
        ASSERT_TRUE(goBack(kHome) && go("SelectGame/FLOW", kList));
    }
    ASSERT_TRUE(go("model_1/model2", kList) && goBack(kHome) && go("SelectGame/FLOW", kList));
    EXPECT_FALSE(showsHand() || game().shows("model_1/Image_dot"));
}

TEST_F(Selection, ANewBoardOpensTheExtensionScrolledToItsEnd) {
    boot(game());
    // Goes straight to the extension cards, although no level is passed and no tile was tapped.
    notify(msg::kNewBoardToModel, "FLOW,1,5");
    ASSERT_TRUE(settle(kList));
    // package8 is the last extension card, so seeing it inside the main layer means that the list
    // is scrolled down, even though the message names package 5.
    EXPECT_TRUE(game().mainLayer().localBounds().contains(game().find("package8")->worldPosition()));
    EXPECT_TRUE(go("model_2/model1", kList) && go("package5", kList) && game().shows("level0"));
}

TEST_F(Selection, TheNewsShowsALockedGameAsLockedAndLeadsIntoAnOpenOne) {
    boot(game());
    // Each name goes with the panel that advertises the game. The panel must first show a lock and
    // then, after the unlock, the word Play.
    for (const auto& [name, button] : {std::pair{"LOVE", "Panel_game2/play"}, {"SPLAT", "Panel_game3/play"}}) {
        lendPuzzlesTo(name);
        const int index = global().getGameIndexByName(name);
        const std::string play = std::string(button) + "/Text_15";
        const std::string lock = std::string(button) + "/lock";
        ASSERT_TRUE(go("news/1", "News"));
        EXPECT_TRUE(game().shows(lock) && !game().shows(play));
        ASSERT_TRUE(go(button, "LockGame") && goBack(kHome));

        locks().open(*locks().find(index, 0, 0));
        // The game's own lock is not enough here, since the news leads to the extension. find()
        // returns null for a package that has no lock.
        for (int package = 0; package < 3; ++package) {
            if (const auto* lock = locks().find(index, kExtensionMode, package)) locks().open(*lock);
        }
        ASSERT_TRUE(go("news/1", "News"));
        EXPECT_TRUE(game().text(play) == "Play" && !game().shows(lock));
        ASSERT_TRUE(go(button, kList));
        EXPECT_EQ(game().text("title/name"), game_ui::localized(global().gameTitle(index)));
        EXPECT_TRUE(game().shows("model_2") && goBack(kHome));
    }
}

TEST_F(Selection, TheNewsLeadsToTheLockOfNewLevelsThatAreStillLocked) {
    boot(game());
    const int connect = global().getGameIndexByName("FLOW");
    // Makes sure of the starting point: if this package were open, the test would prove nothing
    // about the lock screen.
    ASSERT_TRUE(locks().isGameLocked(connect, kExtensionMode, 8));
    ASSERT_TRUE(go("news/1", "News") && go("Panel_game1/play", "LockGameNews"));
    EXPECT_FALSE(game().isOpen("SelectLevelLayer"));
}

TEST_F(Selection, AGameWithoutAPuzzleSaysComingSoonAndIsNotSold) {
    boot(game());
    // While there are puzzles the tile has no such label, so the message below comes from the
    // emptied table.
    EXPECT_FALSE(game().shows("SelectGame/FLOW/soon"));
    frame::puzzleTable().clear();
    // One open game and one locked game. The locked one must not offer itself for sale when there
    // is nothing to play.
    for (const char* tile : {"SelectGame/FLOW", "SelectGame/PLUMBER"}) {
        ASSERT_TRUE(game().tap(tile));
        EXPECT_EQ(game().text("floatingTip"), "Coming soon");
        game().wait(3);
        EXPECT_THAT(game().layers(), ElementsAre(kHome));
    }
}

TEST_F(Selection, AMissingPackageRecordLeavesThePlayerAtHome) {
    boot(game());
    pass(kConnect, kClassicMode, 0, 1);
    // The key is made of game, mode and package. One missing record is enough to keep all the
    // cards of the game from opening.
    g_mapPackageInfo.erase("FLOW_0_3");
    const LogCapture log;
    ASSERT_TRUE(go("SelectGame/FLOW", kHome));
    EXPECT_TRUE(log.contains("FLOW has no record of package 3"));
    game().wait(2);
    // The home screen must still work afterwards: the tile is back in view and the back key is
    // answered.
    EXPECT_TRUE(game().shows("SelectGame/FLOW") && goBack("ExitLayer"));
}

TEST_F(Selection, AMissingLayoutOrNodeIsNamedAndLeavesThePlayerOnTheScreenBefore) {
    boot(game());
    pass(kConnect, kClassicMode, 0, 1);
    const auto expectNoWay = [&](const char* button, const char* layout) {
        const auto before = game().layers();
        // Empty stands for a layout that cannot be loaded, and the log must then name that layout.
        // The other file loads but lacks the nodes that are looked for, so the log must say that
        // something is missing.
        for (const std::string_view replacement : {"", "gameUI/set_section.csb"}) {
            SCOPED_TRACE(fmt::format("{} as \"{}\"", layout, replacement));
            const SpoiledAsset spoiled(layout, replacement);
            const LogCapture log;
            ASSERT_TRUE(game().tap(button));
            game().wait(4);
            EXPECT_TRUE(log.contains(replacement.empty() ? layout : "is missing"));
            // The same layers, an open click flag and a visible button mean that the next turn can
            // tap the same button again.
            ASSERT_EQ(game().layers(), before);
            ASSERT_TRUE(global().m_ifClick && game().shows(button));
        }
    };
    expectNoWay("set/1", "gameUI/set_layer.csb");
    expectNoWay("SelectGame/FLOW", "beta3/selectModelPackage.csb");
    expectNoWay("SelectGame/FLOW", "beta3/packageScrollview.csb");
    expectNoWay("SelectGame/FLOW", "gameUI/package_item_layer.csb");
    ASSERT_TRUE(go("SelectGame/FLOW", kList));
    expectNoWay("model_1/model2", "beta3/package_item_layer_Ex_lock.csb");
    expectNoWay("package0", "gameUI/select_level_layer.csb");
    expectNoWay("package0", "gameUI/level_item_layer.csb");
    // With the real layouts back in place, the same route opens as usual.
    EXPECT_TRUE(go("package0", kList) && go("level1", kPlay));
}

TEST_F(Selection, ARoadThatIsCutShortLeavesNoTrialBehind) {
    openExtension();
    notify(msg::kTryPackageEx, "FLOW,1,2");
    // Sends the player home while the trial of package 2 is still being opened. The package
    // entered afterwards must not take over its limit.
    notify(msg::kUnlockGameInStart, "PLUMBER,0,0");
    ASSERT_TRUE(settle(kHome) && go("SelectGame/FLOW", kList) && go("package0", kList));
    EXPECT_FALSE(game().shows("trialPanel"));
}

TEST_F(Selection, AfterARestartThePromptReturnsToThePosition) {
    earlierRun([](Driver& run) {
        boot(run);
        pass(kConnect, kClassicMode, 5, 4);
        // The tap on the hint changes the board, so there is a position worth saving when the run
        // ends.
        ASSERT_TRUE(run.level("FLOW", kClassicMode, 5, 4) && run.tap("hit/1"));
    });
    // Read before the prompt is answered, because continuing the level may write the line again.
    const std::string position = resumeLine();
    ASSERT_THAT(position, testing::HasSubstr("^"));
    ASSERT_TRUE(game().waitFor("IfContinue") && go("IfContinue/videoBtn", kPlay));
    game().wait(1);
    // Saves the position just restored. The same line as before means that loading lost nothing
    // and added nothing.
    game().puzzle()->saveLastStr();
    EXPECT_EQ(resumeLine(), position);
    ASSERT_TRUE(leaveLevel());
    EXPECT_EQ(game().text("title/name"), "Novice B");
}

TEST_F(Selection, ContinuingALockedPackageIsOnlyATrial) {
    boot(game());
    // Package 1 of the extension is behind a coin lock. Continuing there may lend the package but
    // not unlock it, and going home must end the loan.
    startLayer().gotoLevel({kConnect, kExtensionMode, 1, 2});
    ASSERT_TRUE(settle(kPlay));
    EXPECT_TRUE(global().getTryInPackageState() && !global().getTryInGameState());
    ASSERT_TRUE(game().home());
    EXPECT_FALSE(global().getTryInPackageState());
}

TEST_F(Selection, ALevelThatDoesNotExistIsNotContinued) {
    boot(game());
    const LogCapture log;
    // Each row puts one part, in the order game, mode, package and level, just outside its range:
    // below 0 or one past the end. Level 50 is too high in the classic mode, while in the
    // extension package the limit is 150.
    for (const LevelRef level : {LevelRef{-1, 0, 0, 0},
                                 {kGameCount, 0, 0, 0},
                                 {0, -1, 0, 0},
                                 {0, 2, 0, 0},
                                 {0, 0, -1, 0},
                                 {0, 0, 7, 0},
                                 {0, 0, 0, -1},
                                 {0, 0, 0, 50},
                                 {0, 1, 0, 150}}) {
        startLayer().gotoLevel(level);
        // Checked right after the call, so a refusal must not close the click flag or leave a
        // continuation pending even for a moment.
        EXPECT_TRUE(global().m_ifClick && !global().getGameContinue());
    }
    game().wait(3);
    EXPECT_THAT(game().layers(), ElementsAre(kHome));
}

TEST_F(Selection, EveryGamesIconPlaysItsOwnPuzzleInEachOfItsLoops) {
    boot(game());
    for (int game = 0; game < global().gameCount(); ++game) {
        const std::string name = global().gameName(game);
        const engine::Ref<engine::Skeleton> icon = engine::Skeleton::create("animation/game.skel");
        // The icons of all games share one skeleton, and the skin picks the game's own parts. A
        // game without a skin stops here, by name.
        ASSERT_TRUE(icon->setSkin(name)) << name;
        for (const char* loop : {"standby1", "standby_played1", "standby_unlocked1"}) {
            icon->play(loop, true);
            icon->seek(0);
            // The first frame of the loop serves as the rest pose with which the later frames are
            // compared.
            const auto atRest = poseOf(*icon);
            int moved = 0;
            // duration() is in seconds and seek() takes frames, hence the factor. Every fifth
            // frame is sampled.
            for (float frame = 0; frame < icon->duration(loop) * engine::kFramesPerSecond; frame += 5) {
                icon->seek(frame);
                if (poseOf(*icon) != atRest) ++moved;
            }
            // Frame 0 equals the rest pose, so four moved samples need at least the frames 5, 10,
            // 15 and 20. A loop that stands still, or only twitches once, fails.
            EXPECT_GT(moved, 3) << name << " " << loop;
        }
    }
}

}  // namespace
