/*
 * Applies the changes that stored progress still lacks, in rising order of version. Each step
 * compares its number with the version read at the start, makes its change and then records its
 * number. The steps read passed levels through `LevelProgress` and write unlock flags, themes and
 * event states to the store. `migrateExtraBox` works apart from them, with a version under its own
 * key.
 */
#include "core/progress/Migration.h"

#include "core/data/ConfigTables.h"
#include "core/progress/LevelProgress.h"
#include "core/progress/LockIds.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "core/theme/Theme.h"

namespace core {
namespace {

using core::store;

constexpr Key<int> kDataVersion{"id26_"};
constexpr Key<int> kDataLayout{"id_99"};
constexpr Key<int> kExtraBoxVersion{"id_74"};

/// Players of the game that layout 3 had in this place keep the access that they had to it.
void keepAccessFromOldLayout(const GameList& games) {
    constexpr int kOldLayout = 3;
    constexpr int kCurrentLayout = 4;
    // A position in the order that `games` has at the call, so a deep link must not have moved a
    // game yet.
    constexpr int kGameIndex = 11;
    constexpr int kLock = 70000;
    const GameLockData* lock = findRow(g_mapGameLockData, kLock);
    const bool played = LevelProgress::getOneGamePassLevel(games.gameName(kGameIndex)) > 0;
    if (store().get(kDataLayout) == kOldLayout && played && lock) store().SetBoolForKey(lock->unlockKey, true);
    // Written even when nothing was unlocked.
    store().set(kDataLayout, kCurrentLayout);
}

// One passed level is enough. A whole-game lock counts both modes, any other lock just its own
// package: 70103 needs a level passed in mode 1, package 3. With an empty lock table nothing would
// be unlocked, yet the step would still be recorded as done.
void unlockWhatWasPlayed() {
    for (const auto& [id, lock] : g_mapGameLockData) {
        const LockId locked = LockId::split(id);
        const std::string game = gameNameOfLock(id);
        const int passed = locked.isWholeGame() ? LevelProgress::getOneGamePassLevel(game)
                                                : LevelProgress::getGamePassLevelNew(game, locked.mode, locked.package);
        if (passed > 0) store().SetBoolForKey(lock.unlockKey, true);
    }
}

void startHalloween() {
    store().set(key::kTheme, static_cast<int>(Theme::Halloween));
    // A bought event keeps its state here, but `endHalloween` overwrites that too.
    if (store().get(key::kHalloweenState) != key::kEventBought) store().set(key::kHalloweenState, key::kEventDue);
}

void endHalloween() {
    store().set(key::kTheme, static_cast<int>(Theme::Normal));
    store().set(key::kHalloweenState, key::kEventOver);
}

}  // namespace

bool migrateStoredData(const GameList& games) {
    const int stored = store().get(kDataVersion);
    // A store at version 20 skips the steps up to 20 and runs 22 to 25. The number is written
    // after the change, so it never announces a change that has not been made.
    const auto step = [stored](int version, const std::function<void()>& change) {
        if (stored >= version) return false;
        change();
        store().set(kDataVersion, version);
        return true;
    };

    step(15, [&] { keepAccessFromOldLayout(games); });
    step(17, unlockWhatWasPlayed);
    step(18, [] { store().set(key::kLastLevel, key::kNoLastLevel); });
    step(20, [] { store().set(key::kHalloweenState, key::kEventOver); });
    step(22, [] {
        if (store().get(key::kNoAds)) store().set(key::kNoAdsSource, key::kNoAdsByPurchase);
    });
    step(23, startHalloween);
    // A store below 23 runs the start and the end of Halloween in the same call and is left with
    // the normal theme.
    const bool themeWasReset = step(24, endHalloween);
    step(25, [] { store().set(key::kChristmasState, key::kEventOver); });
    return themeWasReset;
}

void migrateExtraBox() {
    if (store().get(kExtraBoxVersion) >= 1) return;
    store().set(key::kChristmasState, key::kEventOver);
    store().set(kExtraBoxVersion, 1);
}

}  // namespace core
