/*
 * Answers lock questions by looking a record up in the lock table and reading its flag in the
 * store, so an opened lock is simply a true value under the record's unlockKey. Video trials are
 * kept apart from locks, as a 40-bit set in hex text under one key per game. Opening, buying and
 * the bulk unlocks write through open, while the counts and the level search walk the table. The
 * free functions at the end work out prices and touch no store.
 */
#include "game_ui/progression/rules/LockRules.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <optional>

#include "core/data/ConfigTables.h"
#include "core/progress/GameList.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "core/util/CommUtils.h"
#include "game_ui/progression/rules/Playable.h"

namespace game_ui {
namespace {

constexpr int kTrialBits = 40;
constexpr int kFirstExtensionTrialBit = 20;
constexpr int kRebatePerPlayerLevel = 100;

using TrialSet = std::bitset<kTrialBits>;

// Bit 0 is the whole game, classic packages follow from bit 1 and packages of other modes from bit
// 20. Classic package 3 gets bit 4, extension package 3 gets bit 23, and extension package 20
// would need bit 40, so it has no trial.
std::optional<int> trialBit(int mode, int package) {
    if (package < 0 || package >= kTrialBits) return std::nullopt;
    if (LockRules::isGameInHome(mode, package)) return 0;
    const int bit = package + (mode == kClassicMode ? 1 : kFirstExtensionTrialBit);
    return bit < kTrialBits ? std::optional(bit) : std::nullopt;
}

TrialSet parseTrials(const std::string& hex) {
    // The bitset reads at most 40 characters, the last one as bit 0; a shorter text leaves the
    // higher bits clear.
    return TrialSet(CommUtils::hexStrToBinaryStr(hex), 0, kTrialBits);
}

}  // namespace

const GameLockData* LockRules::find(int game, int mode, int package) const {
    return core::findLock(m_games.gameName(game), mode, package);
}

int LockRules::CombineID(int game, int mode, int package) const {
    const GameLockData* lock = find(game, mode, package);
    return lock ? lock->lockId : kNoLock;
}

bool LockRules::isGameLocked(int game, int mode, int package) const {
    const GameLockData* lock = find(game, mode, package);
    return lock && !isOpen(*lock);
}

bool LockRules::isGameCoinUnlocked(int game, int mode, int package) const {
    const GameLockData* lock = find(game, mode, package);
    return lock && isOpen(*lock);
}

bool LockRules::isGameNeedCoinUnlock_Package(int game, int mode, int package) const {
    const GameLockData* lock = isGameInHome(mode, package) ? nullptr : find(game, mode, package);
    return lock && (lock->lockKind == GameLockData::kByCoins || lock->lockKind == GameLockData::kByLevelOrCoins);
}

bool LockRules::isGameVideoTryWatched(int game, int mode, int package) const {
    const std::optional<int> bit = trialBit(mode, package);
    return bit && m_games.gameInfo(game) && parseTrials(m_store.GetStringForKey(trialKey(game))).test(*bit);
}

void LockRules::setGameVideoTryWatched(int game, int mode, int package) {
    const std::optional<int> bit = trialBit(mode, package);
    if (!bit || !m_games.gameInfo(game)) return;
    const std::string key = trialKey(game);
    // Reads the whole set back first, so the trials of the game's other packages survive the
    // write.
    m_store.SetStringForKey(key, CommUtils::bitsetToHexStr(parseTrials(m_store.GetStringForKey(key)).set(*bit)));
}

int LockRules::getUnlockedGame() const {
    return countOpen(true);
}

int LockRules::getUnlockedExtPackage() const {
    return countOpen(false);
}

bool LockRules::isOpen(const GameLockData& lock) const {
    return m_store.GetBoolForKey(lock.unlockKey);
}

void LockRules::open(const GameLockData& lock) {
    m_store.SetBoolForKey(lock.unlockKey, true);
}

bool LockRules::buy(const GameLockData& lock, int price) {
    if (m_store.get(key::kCoins) < price) return false;
    // The coins and the flag change in one transaction, so neither is stored without the other.
    m_store.transaction([&] {
        m_store.add(key::kCoins, -price);
        open(lock);
    });
    return true;
}

void LockRules::unLockAllGame() {
    for (const auto& [id, lock] : g_mapGameLockData) {
        if (core::LockId::split(id).isWholeGame()) open(lock);
    }
}

void LockRules::openExtensionPackages() {
    for (const auto& [id, lock] : g_mapGameLockData) {
        if (core::LockId::split(id).mode != kClassicMode) open(lock);
    }
}

// Takes the first match in table order, not the lowest needValue. The same lock comes back until
// someone opens it.
const GameLockData* LockRules::reachedBy(int playerLevel) const {
    for (const auto& [id, lock] : g_mapGameLockData) {
        const bool byLevel = lock.lockKind == GameLockData::kByLevel || lock.lockKind == GameLockData::kByLevelOrCoins;
        if (byLevel && lock.needValue <= playerLevel && !isOpen(lock) && isPlayable(lock)) return &lock;
    }
    return nullptr;
}

std::string LockRules::trialKey(int game) const {
    return m_games.gameName(game) + "_try";
}

int LockRules::countOpen(bool wholeGames) const {
    int count = 0;
    for (const auto& [id, lock] : g_mapGameLockData) {
        if (core::LockId::split(id).isWholeGame() == wholeGames && isOpen(lock)) ++count;
    }
    return count;
}

int earlyUnlockPrice(const GameLockData& lock, bool cheaperGroup, int playerLevel) {
    // Worked in 64 bits and held at 0: a price of 3000 at level 12 gives 1800, at level 40 it
    // gives 0.
    const std::int64_t rebate = cheaperGroup ? std::int64_t{kRebatePerPlayerLevel} * playerLevel : 0;
    return static_cast<int>(std::max<std::int64_t>(lock.coinPrice - rebate, 0));
}

int discountedUnlockPrice(const GameLockData& lock, int percent) {
    if (!isDiscount(percent)) return lock.coinPrice;
    // The product is taken in 64 bits and the division drops the fraction: 999 at 25 percent gives
    // 74925 / 100 = 749.
    return static_cast<int>(std::int64_t{lock.coinPrice} * (100 - percent) / 100);
}

}  // namespace game_ui
