#include "core/progress/LevelProgress.h"

#include <algorithm>
#include <bitset>
#include <string>

#include <fmt/core.h>

#include "core/data/ConfigTables.h"
#include "core/store/UserFileData.h"
#include "core/util/CommUtils.h"

namespace game_ui {
namespace {

constexpr std::string_view kPassedPrefix = "id_plv1_";
constexpr std::string_view kMedalPrefix = "id_md_";
constexpr std::string_view kBoxesPrefix = "id_bc_";
constexpr std::string_view kOldCountPrefix = "id_plv_";

/// Games with this many classic packages have a second package for each of the two easiest grades.
constexpr int kPackagesWithTwins = 7;
constexpr int kGradesWithTwins = 2;
constexpr int kFirstTwinPackage = 5;

// Put together by hand, since a solved level asks for hundreds of these.
std::string packageKey(std::string_view prefix, std::string_view game, int mode, int package) {
    std::string key;
    key.reserve(prefix.size() + game.size() + 8);
    key.append(prefix).append(game).append(1, '_').append(std::to_string(mode));
    return key.append(1, '_').append(std::to_string(package));
}

std::string cupKey(std::string_view game, int mode) {
    return fmt::format("id_cup_{}_{}", game, mode);
}

/// The passed levels of one package, stored as hexadecimal digits with level 0 in the lowest bit.
/// A package without a record, or of an unusual size, has no levels.
class PassedLevels {
public:
    PassedLevels(std::string_view game, int mode, int package) : m_key(packageKey(kPassedPrefix, game, mode, package)) {
        const PackageInfo* info = LevelProgress::getPackInfo(game, mode, package);
        const int size = info ? info->levelCount : 0;
        if (size != kLevelsPerClassicPackage && size != kLevelsPerExtensionPackage) return;
        m_size = size;
        // The first digit holds the highest levels. Read digit by digit, as a solved level sums hundreds of these.
        for (const char digit : core::store().GetStringForKey(m_key).substr(0, digits())) {
            m_bits <<= 4;
            m_bits |= Bits(CommUtils::hexDigitValue(digit));
        }
        m_bits &= ~Bits() >> (m_bits.size() - m_size);
    }

    int count() const { return static_cast<int>(m_bits.count()); }
    bool contains(int level) const { return inRange(level) && m_bits[level]; }

    int highest() const {
        int level = m_size - 1;
        while (level >= 0 && !m_bits[level]) --level;
        return level;
    }

    void addAndStore(int level) {
        if (!inRange(level)) return;
        m_bits.set(level);
        const std::string hex = CommUtils::bitsetToHexStr(m_bits);
        core::store().SetStringForKey(m_key, hex.substr(hex.size() - digits()));
    }

private:
    using Bits = std::bitset<(kLevelsPerExtensionPackage + 3) / 4 * 4>;

    int digits() const { return (m_size + 3) / 4; }
    bool inRange(int level) const { return level >= 0 && level < m_size; }

    std::string m_key;
    int m_size = 0;
    Bits m_bits;
};

int packageCount(std::string_view game, int mode) {
    const GameInfo* info = findGameInfo(game);
    return info ? info->packagesIn(mode) : 0;
}

int passedInMode(std::string_view game, int mode) {
    int passed = 0;
    const int packages = packageCount(game, mode);
    for (int package = 0; package < packages; ++package) {
        // A solved level asks for these sums several times, and most packages have not been touched.
        if (!core::store().findKey(packageKey(kPassedPrefix, game, mode, package))) continue;
        passed += PassedLevels(game, mode, package).count();
    }
    return passed;
}

}  // namespace

const PackageInfo* LevelProgress::getPackInfo(int game, int mode, int package) const {
    return getPackInfo(gameName(game), mode, package);
}

const PackageInfo* LevelProgress::getPackInfo(std::string_view game, int mode, int package) {
    return findRow(g_mapPackageInfo, packageKey("", game, mode, package));
}

bool LevelProgress::hasPackage(int game, int mode, int package) const {
    return package >= 0 && package < packageCount(gameName(game), mode);
}

void LevelProgress::setGamePassLevelNew(int game, int mode, int package, int level) {
    PassedLevels(gameName(game), mode, package).addAndStore(level);
}

bool LevelProgress::isGamePassedLevel(int game, int mode, int package, int level) const {
    return PassedLevels(gameName(game), mode, package).contains(level);
}

int LevelProgress::getLastGamePassedLevelIndex(int game, int mode, int package) const {
    return PassedLevels(gameName(game), mode, package).highest();
}

int LevelProgress::getGamePassLevelNew(int game, int mode, int package) const {
    return getGamePassLevelNew(gameName(game), mode, package);
}

int LevelProgress::getGamePassLevelNew(std::string_view game, int mode, int package) {
    return PassedLevels(game, mode, package).count();
}

int LevelProgress::getGamePasslevel_model(int game, int mode) const {
    return passedInMode(gameName(game), mode == kClassicMode ? kClassicMode : kExtensionMode);
}

int LevelProgress::getOneGamePassLevel(int game) const {
    return getOneGamePassLevel(gameName(game));
}

int LevelProgress::getOneGamePassLevel(std::string_view game) {
    return passedInMode(game, kClassicMode) + passedInMode(game, kExtensionMode);
}

int LevelProgress::getAllPassLevel() const {
    int passed = 0;
    for (const std::string& game : m_gameOrder) passed += getOneGamePassLevel(game);
    return passed;
}

int LevelProgress::getAllPassPackageLevel(int package) const {
    const bool gradeHasTwin = package >= 0 && package < kGradesWithTwins;
    int passed = 0;
    for (const std::string& game : m_gameOrder) {
        passed += getGamePassLevelNew(game, kClassicMode, package);
        if (gradeHasTwin && packageCount(game, kClassicMode) == kPackagesWithTwins) {
            passed += getGamePassLevelNew(game, kClassicMode, kFirstTwinPackage + package);
        }
    }
    return passed;
}

void LevelProgress::saveMedal(int game, int mode, int package) {
    if (!hasPackage(game, mode, package)) return;
    core::store().SetBoolForKey(packageKey(kMedalPrefix, gameName(game), mode, package), true);
}

bool LevelProgress::getMedal(int game, int mode, int package) const {
    return core::store().GetBoolForKey(packageKey(kMedalPrefix, gameName(game), mode, package));
}

int LevelProgress::getOneModelMedal(int game, int mode) const {
    int medals = 0;
    for (int package = 0; hasPackage(game, mode, package); ++package) medals += getMedal(game, mode, package) ? 1 : 0;
    return medals;
}

int LevelProgress::getAllPassPackage() const {
    int medals = 0;
    for (int game = 0; game < gameCount(); ++game) {
        medals += getOneModelMedal(game, kClassicMode) + getOneModelMedal(game, kExtensionMode);
    }
    return medals;
}

void LevelProgress::saveCup(int game, int mode) {
    if (hasPackage(game, mode, 0)) core::store().SetBoolForKey(cupKey(gameName(game), mode), true);
}

bool LevelProgress::getCup(int game, int mode) const {
    return core::store().GetBoolForKey(cupKey(gameName(game), mode));
}

void LevelProgress::addPackageBox(int game, int mode, int package) {
    if (hasPackage(game, mode, package))
        core::store().add({packageKey(kBoxesPrefix, gameName(game), mode, package)}, 1);
}

int LevelProgress::getPackageBox(int game, int mode, int package) const {
    return core::store().GetIntForKey(packageKey(kBoxesPrefix, gameName(game), mode, package));
}

void LevelProgress::setGamePassLevel(int game, int mode, int package, int count) {
    if (!hasPackage(game, mode, package)) return;
    core::store().SetIntForKey(packageKey(kOldCountPrefix, gameName(game), mode, package), count);
}

int LevelProgress::getGamePassLevel(int game, int mode, int package) const {
    return core::store().GetIntForKey(packageKey(kOldCountPrefix, gameName(game), mode, package));
}

}  // namespace game_ui
