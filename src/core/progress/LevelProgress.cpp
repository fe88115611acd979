#include "core/progress/LevelProgress.h"

#include <algorithm>
#include <bitset>
#include <charconv>
#include <functional>
#include <string>

#include <fmt/core.h>

#include "core/data/ConfigTables.h"
#include "core/store/UserFileData.h"
#include "core/util/CommUtils.h"

namespace core {
namespace {

constexpr std::string_view kPassedPrefix = "id_plv1_";
constexpr std::string_view kMedalPrefix = "id_md_";
constexpr std::string_view kBoxesPrefix = "id_bc_";
constexpr std::string_view kOldCountPrefix = "id_plv_";

/// Games with this many classic packages have a second package for each of the two easiest grades.
constexpr int kPackagesWithTwins = 7;
constexpr int kGradesWithTwins = 2;
constexpr int kFirstTwinPackage = 5;

void appendNumber(std::string& text, int number) {
    char digits[16];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

/// The start of the keys of one mode of a game: "<prefix><game>_<mode>_".
std::string modeKey(std::string_view prefix, std::string_view game, int mode) {
    std::string key;
    key.reserve(prefix.size() + game.size() + 24);
    key.append(prefix).append(game).append(1, '_');
    appendNumber(key, mode);
    return key.append(1, '_');
}

// Put together by hand, since a solved level asks for hundreds of these.
std::string packageKey(std::string_view prefix, std::string_view game, int mode, int package) {
    std::string key = modeKey(prefix, game, mode);
    appendNumber(key, package);
    return key;
}

/// The package below `packages` whose number `packageKey` writes as `number`; -1 for any other text.
int packageNamed(std::string_view number, int packages) {
    if (number.empty() || number[0] < '0' || number[0] > '9' || (number.size() > 1 && number[0] == '0')) return -1;
    int package = -1;
    const char* end = number.data() + number.size();
    if (const auto read = std::from_chars(number.data(), end, package); read.ec != std::errc() || read.ptr != end) {
        return -1;
    }
    return package < packages ? package : -1;
}

std::string cupKey(std::string_view game, int mode) {
    return fmt::format("id_cup_{}_{}", game, mode);
}

/// The passed levels of one package, stored as hexadecimal digits with level 0 in the lowest bit.
/// A package without a record, or of an unusual size, has no levels.
class PassedLevels {
public:
    PassedLevels(std::string_view game, int mode, int package)
        : m_key(packageKey(kPassedPrefix, game, mode, package)), m_size(sizeOf(game, mode, package)) {
        if (m_size > 0) m_bits = bitsOf(core::store().GetStringForKey(m_key), m_size);
    }

    /// The same as `count()`, for the text that the store holds under the package's key.
    static int countOf(std::string_view game, int mode, int package, std::string_view stored) {
        if (stored.empty()) return 0;
        const int size = sizeOf(game, mode, package);
        return size > 0 ? static_cast<int>(bitsOf(stored, size).count()) : 0;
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

    /// The levels of the package; 0 for one without a record or of an unusual size.
    static int sizeOf(std::string_view game, int mode, int package) {
        const PackageInfo* info = LevelProgress::getPackInfo(game, mode, package);
        const int size = info ? info->levelCount : 0;
        return size == kLevelsPerClassicPackage || size == kLevelsPerExtensionPackage ? size : 0;
    }

    static int digitsFor(int size) { return (size + 3) / 4; }

    /// The first digit holds the highest levels. Read digit by digit, as a solved level sums hundreds of these.
    static Bits bitsOf(std::string_view stored, int size) {
        Bits bits;
        for (const char digit : stored.substr(0, digitsFor(size))) {
            bits <<= 4;
            bits |= Bits(CommUtils::hexDigitValue(digit));
        }
        return bits & (~Bits() >> (bits.size() - size));
    }

    int digits() const { return digitsFor(m_size); }
    bool inRange(int level) const { return level >= 0 && level < m_size; }

    std::string m_key;
    int m_size = 0;
    Bits m_bits;
};

int packageCount(std::string_view game, int mode) {
    const GameInfo* info = findGameInfo(game);
    return info ? info->packagesIn(mode) : 0;
}

/// Calls `visit` with the number and the stored text of each package of a game's mode that has an entry under
/// `prefix`: what looking up the key of every package would find, in one pass over the store. A solved level sums
/// the packages of every game several times, and most of them have never been touched.
void forEachStoredPackage(std::string_view prefix, std::string_view game, int mode,
                          const std::function<void(int package, std::string_view stored)>& visit) {
    const int packages = packageCount(game, mode);
    if (packages <= 0) return;
    const std::string start = modeKey(prefix, game, mode);
    core::store().forEachWithPrefix(start, [&](std::string_view key, std::string_view stored) {
        if (const int package = packageNamed(key.substr(start.size()), packages); package >= 0) visit(package, stored);
    });
}

int passedInMode(std::string_view game, int mode) {
    int passed = 0;
    forEachStoredPackage(kPassedPrefix, game, mode, [&](int package, std::string_view stored) {
        passed += PassedLevels::countOf(game, mode, package, stored);
    });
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

LevelProgress::PassedSums LevelProgress::getPassLevelSums(int game) const {
    PassedSums sums;
    for (int index = 0; index < gameCount(); ++index) {
        const int passed = getOneGamePassLevel(m_gameOrder[index]);
        sums.all += passed;
        if (index == game) sums.inGame = passed;
    }
    return sums;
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
    // As `getMedal` of each package reads its entry.
    int medals = 0;
    forEachStoredPackage(kMedalPrefix, gameName(game), mode,
                         [&](int, std::string_view stored) { medals += CommUtils::stringToInt(stored) != 0 ? 1 : 0; });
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

}  // namespace core
