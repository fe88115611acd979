/*
 * Registers the pictures of the home area, from the list of games down to the levels of a package.
 * Each opener starts from the home screen unless its entry says otherwise, writes the state it
 * needs and then taps its way in. The deeper ones reuse the shallower: `extension` runs `packages`
 * first, and `extensionEnd` and `packageOnTrial` run `extension`.
 */
#include "core/config/Setting.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "drive/driver/screens/Screens.h"
#include "engine/scene/Notifications.h"

namespace drive {
namespace {

using game_ui::globalData;

constexpr int kConnect = 0;

void justLook(Driver&) {}

/// Two packages of Connect done and a third under way.
void playSomeConnect() {
    // Levels count from 0, so {1, 28} passes levels 0 to 27 of package 1. The first pair spells
    // out its type because the bare braces after it take theirs from it.
    for (const auto& [package, passed] : {std::pair{0, 50}, {5, 50}, {1, 28}}) {
        for (int level = 0; level < passed; ++level)
            globalData().setGamePassLevelNew(kConnect, kClassicMode, package, level);
        // A package that falls short of the full number, as package 1 does with 28, gets no medal.
        if (passed == kLevelsPerClassicPackage) globalData().saveMedal(kConnect, kClassicMode, package);
    }
}

void offers(Driver& driver) {
    // The countdowns and the state go in before the messages, so that whatever the messages bring
    // up can already read them.
    globalData().m_giftCountDown = 9150;
    globalData().m_newPlayerBoxCountDown = core::CountDowns::kNewPlayerBoxSeconds;
    core::store().set(key::kChristmasState, key::kEventShown);
    engine::notify(msg::kShowNewPlayerBox);
    engine::notify(msg::kShowExtraBox);
    driver.drag({{540, 500}, {540, 900}, {540, 1400}});
}

void twoColumns(Driver& driver) {
    // The entry has `beforeHome` set, so the override is in place before the home screen is asked
    // for.
    core::overrideSetting("remote.mainui", "1");
    driver.home();
}

void packages(Driver& driver) {
    // Progress is written before the tap, so that the panel opens on it.
    playSomeConnect();
    if (driver.tap("SelectGame/FLOW")) driver.waitFor("SelectModelPackage");
}

void extension(Driver& driver) {
    packages(driver);
    driver.tap("model_1/model2");
}

void extensionEnd(Driver& driver) {
    extension(driver);
    driver.drag({{540, 400}, {540, 900}, {540, 1500}});
}

void levels(Driver& driver) {
    packages(driver);
    if (driver.tap("package1")) driver.ready();
}

void packageOnTrial(Driver& driver) {
    extension(driver);
    // The trial is asked for by a message instead of a tap, with the game and two numbers joined
    // by commas in one string.
    engine::notify(msg::kTryPackageEx, "FLOW,1,2");
    driver.ready();
}

const ScreenList kScreens{
    {"home-games", justLook},
    {"home-offers", offers},
    {.name = "home-two-columns", .open = twoColumns, .beforeHome = true},
    {"home-level-panel", [](Driver& driver) { driver.tap("rank/bt"); }},
    {"home-packages", packages},
    {"home-extension", extension},
    {"home-extension-end", extensionEnd},
    {"home-levels", levels},
    {"home-package-trial", packageOnTrial},
};

}  // namespace
}  // namespace drive
