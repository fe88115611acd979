/*
 * Lists the screens of the frame around a puzzle: pause, help, warnings, offers, results and share
 * cards. Most start from the same Connect level through play, and differ in what is stored before
 * it opens or tapped after it. Stored values and global flags are set before the level opens, so
 * that it starts with them in place.
 */
#include "core/config/Setting.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "drive/driver/screens/Screens.h"
#include "frame/ErrorLayer.h"
#include "frame/InGameLayer.h"
#include "frame/popups/HintRefusal.h"
#include "frame/result/ResultPictures.h"
#include "game_ui/common/FloatingTip.h"

namespace drive {
namespace {

using game_ui::globalData;
using game_ui::InGameLayer;
using Warning = ErrorLayer::ErrorType;

// The order passed to addChild for nodes laid straight onto the level's layer.
constexpr int kOnTop = 50;

void play(Driver& game) {
    game.level("FLOW", kClassicMode, 5, 11);
}

// Taps the buttons in the order given, since a later one may exist only after an earlier tap:
// "help" follows "set/1", and "HelpLayer/ok" follows "help". The list is captured by copy, as the
// function outlives the call.
std::function<void(Driver&)> playAndTap(std::vector<std::string> buttons) {
    return [buttons](Driver& game) {
        play(game);
        for (const std::string& button : buttons) game.tap(button);
    };
}

// The warning is raised directly instead of being played for, so a warning that belongs to another
// game also appears over the Connect board.
std::function<void(Driver&)> warn(Warning type) {
    return [type](Driver& game) {
        play(game);
        ErrorLayer::raise(type);
    };
}

void playWithOffers(Driver& game) {
    offerPacks();
    core::store().SetBoolForKey("id_78", true);
    globalData().m_ifHintOffRunning = true;
    globalData().m_hintOffCountDown = 1500;
    play(game);
}

/// The chest of ten solved levels, filled, with the hand that points at it until it is first tapped.
void playWithChest(Driver& game) {
    // Both values must be in place before play: the setting is overridden, and ten steps fill the
    // chest of ten.
    core::overrideSetting("remote.mission", "0");
    core::store().set(key::kInGameBoxSteps, 10);
    play(game);
}

void win(Driver& game) {
    play(game);
    game.solve();
    game.waitFor("GameOverLayer");
}

void winPackage(Driver& game) {
    // None of the popups that would follow so many levels may cover the medal.
    for (const auto& shown : {key::kNewPlayerBoxWasOffered, key::kThemeTipShown}) core::store().set(shown, true);
    core::store().set(key::kMayAskCloudLogin, false);
    // Marks every level of the package but level 0 as passed, so that solving level 0 below is
    // what completes the package.
    for (int level = 1; level < kLevelsPerClassicPackage; ++level) {
        globalData().setGamePassLevelNew(globalData().getGameIndexByName("FLOW"), kClassicMode, 0, level);
    }
    game.level("FLOW", kClassicMode, 0, 0);
    game.solve();
}

// Levels 0 to 11 are marked as passed because play opens level 11 of the same package, which makes
// the open level the highest one passed.
void showShareCards(Driver& game) {
    // The cards come after a solved level, and name the highest level passed.
    for (int level = 0; level <= 11; ++level) {
        globalData().setGamePassLevelNew(globalData().getGameIndexByName("FLOW"), kClassicMode, 5, level);
    }
    play(game);
    engine::Node& screen = *InGameLayer::current();
    for (int design = 0; design < frame::kShareDesigns; ++design) {
        engine::Node* card = screen.addChild(frame::createSharePng(design, false), kOnTop);
        // All cards are placed at the centre of the screen and only their anchors differ: designs
        // 0, 1, 2 and 3 get (0, 0), (1, 0), (0, 1) and (1, 1), so each hangs from a different
        // corner and they form a two by two grid without overlapping.
        card->setAnchor({design % 2, design / 2});
        card->setScale(0.58f);
        card->setPosition(screen.size().center());
    }
}

const ScreenList kScreens{
    {"play-hud", play},
    {"play-offers", playWithOffers},
    {"play-chest", playWithChest, 1},
    {"play-pause", playAndTap({"set/1"})},
    {"play-help", playAndTap({"set/1", "help"}), 3},
    {"play-pause-after-help", playAndTap({"set/1", "help", "HelpLayer/ok"}), 2},
    {"play-first-video", playAndTap({"video/1"})},
    {"play-warning", warn(Warning::FlowNotFilled)},
    {"play-warning-stuck", warn(Warning::SokobanStuck)},
    {"play-warning-no-moves", warn(Warning::NoMovesLeft)},
    {"play-hint-refused",
     [](Driver& game) {
         play(game);
         InGameLayer::current()->addChild(engine::make<frame::HintRefusal>(), kOnTop);
     }},
    {"play-complete", win, 2.5f},
    {"play-complete-blocks",
     [](Driver& game) {
         game.level("BLOCKS", kClassicMode, 2, 6);
         game.solve();
         game.waitFor("GameOverLayer");
     },
     2.5f},
    {"play-complete-no-video",
     [](Driver& game) {
         win(game);
         game.wait(2);
         game_ui::showVideoLoadingTip(*game.find("GameOverLayer"), game.find("shareBtn"));
     },
     0.5f},
    {"play-complete-shared",
     [](Driver& game) {
         // win returns as soon as the result layer is found, so the extra wait gives it two more
         // seconds before the share button is tapped.
         win(game);
         game.wait(2);
         game.tap("GameOverLayer/share");
     },
     1},
    {"play-complete-collapsed",
     [](Driver& game) {
         win(game);
         game.tap("min");
     }},
    {"play-medal", winPackage, 4},
    {"play-share-cards", showShareCards},
};

}  // namespace
}  // namespace drive
