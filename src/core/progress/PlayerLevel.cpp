/*
 * Turns solved levels into experience, level-ups and coins. A solve first reloads the stored level
 * and experience, which also become the "before" values, then spends the experience on as many
 * rises as it covers. The result is stored before the hooks and analytics hear of a rise.
 */
#include "core/progress/PlayerLevel.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/progress/GameInfo.h"
#include "core/services/PlatformServices.h"
#include "core/services/ProgressionHooks.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "core/util/Clamp.h"

namespace core {
namespace {

constexpr int kClassicPackageExp[] = {2, 3, 4, 6, 10, 2, 3};
constexpr int kExtensionExp = 4;
constexpr int kHighestLevel = std::numeric_limits<int>::max();

/// Level-ups are reported one by one only while the player is new.
constexpr int kLastReportedDay = 6;
constexpr int kLastReportedLevel = 30;
/// Added to the level in analytics, so that its text sorts as its number does.
constexpr std::int64_t kReportedLevelBase = 1000;

int experienceOf(int mode, int package) {
    if (mode == kExtensionMode) return kExtensionExp;
    // A package outside the table earns nothing.
    return package >= 0 && package < std::ssize(kClassicPackageExp) ? kClassicPackageExp[package] : 0;
}

std::int64_t coinsForReaching(std::int64_t level) {
    const bool steppedRewards = core::platformServices().myGetFirebaseABTestValue("coinstest") == 2;
    // The division comes before the multiplication, so the stepped reward moves in fives: reaching
    // level 9 pays 10 and level 19 pays 15. The plain formula pays 9 and 14.
    return steppedRewards ? (level + 1) / 10 * 5 + 5 : level / 2 + 5;
}

}  // namespace

int PlayerLevel::getLevelUpExp(int level) {
    // 2n + (n - 10) + (n - 20) + ..., with one term for each full ten levels.
    const std::int64_t n = std::max(level, 1);
    // For level 25 there are 2 terms: 50 + 2 * 25 - 5 * 2 * 3 = 70, which is 50 + 15 + 5.
    const std::int64_t terms = n / 10;
    return core::clampToInt(2 * n + terms * n - 5 * terms * (terms + 1));
}

void PlayerLevel::readStored() {
    m_playerLevel = m_playerLevelBefore = std::max(core::store().get(key::kPlayerLevel), 1);
    m_levelExp = m_levelExpBefore = std::max(core::store().get(key::kLevelExp), 0);
}

void PlayerLevel::loadPlayerLevel() {
    if (core::store().get(key::kPlayerLevel) < 1) core::store().set(key::kPlayerLevel, 1);
    readStored();
}

void PlayerLevel::addSolvedLevel(int mode, int package, int gameDay) {
    readStored();
    m_levelUpCoins = 0;
    // Widened before adding, so that the sum cannot overflow an int.
    m_levelExp = core::clampToInt(std::int64_t{m_levelExp} + experienceOf(mode, package));
    // Each rise costs what the level being left asks, so the subtraction must precede the
    // increment. From level 1 with 10 experience, 2 and then 4 are spent, which ends at level 3
    // with 4 left.
    while (m_playerLevel < kHighestLevel && m_levelExp >= getLevelUpExp(m_playerLevel)) {
        m_levelExp -= getLevelUpExp(m_playerLevel);
        ++m_playerLevel;
        m_ifLevelUp = true;
        m_levelUpCoins = core::clampToInt(m_levelUpCoins + coinsForReaching(m_playerLevel));
    }

    // Both values are written in one transaction because the remaining experience only makes sense
    // together with the level it was reduced for.
    core::store().transaction([this] {
        core::store().set(key::kLevelExp, m_levelExp);
        if (m_ifLevelUp) core::store().set(key::kPlayerLevel, m_playerLevel);
    });
    if (m_ifLevelUp) reportLevelUp(gameDay);
}

void PlayerLevel::reportLevelUp(int gameDay) const {
    core::progressionHooks().onPlayerLevelUp();
    core::PlatformServices& platform = core::platformServices();
    if (gameDay <= kLastReportedDay && m_playerLevel <= kLastReportedLevel) {
        platform.myTGAEvent("gga_player_level_" + std::to_string(m_playerLevel), {}, {});
    }
    platform.mySetTGAUserProperties({"level"}, {std::to_string(kReportedLevelBase + m_playerLevel)});
}

}  // namespace core
