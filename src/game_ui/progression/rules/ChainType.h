#pragma once

#include <string_view>

/// The mission chains, by their numbers in the mission table and the store. Each is also the event that advances it.
enum class ChainType {
    Solves = 0,  ///< Repeats for ever.
    DailyGame = 1,
    DailyGift = 2,  ///< Stands in for the daily game when no game has enough levels left.
    GamesPlayed = 3,
    LevelsPassed = 4,
    Medals = 5,
    PlayTime = 6,
    Hints = 7,
    Share = 8,
    Videos = 9,
    PlayerLevel = 10,
    NoviceLevels = 11,  ///< The first of five, one for each package group.
    RegularLevels = 12,
    AdvancedLevels = 13,
    ExpertLevels = 14,
    MasterLevels = 15,
    PackagesUnlocked = 16,
    GamesUnlocked = 17,
    WithoutHints = 18,
    FirstGame = 19,  ///< The first of eighteen, one for each game's classic medals.
};
inline constexpr int kChainCount = 37;

namespace game_ui {

/// The text keys of the five groups of classic packages, the easiest first.
inline constexpr std::string_view kPackageGroups[] = {"Novice", "Regular", "Advanced", "Expert", "Master"};
inline constexpr int kPackageGroupCount = 5;

/// The group of a classic package: packages 5 and 6 go with 0 and 1.
constexpr int packageGroup(int package) {
    return package % kPackageGroupCount;
}

/// The package group that a mission of the chain `WithoutHints` asks for; -1 for any other mission.
constexpr int packageGroupOfMission(int missionId) {
    constexpr int kFirstId = 1088;
    return missionId >= kFirstId && missionId < kFirstId + kPackageGroupCount ? missionId - kFirstId : -1;
}

/// The package group whose levels the chain counts; -1 for any other chain.
constexpr int packageGroupOfChain(ChainType chain) {
    const int group = static_cast<int>(chain) - static_cast<int>(ChainType::NoviceLevels);
    return group >= 0 && group < kPackageGroupCount ? group : -1;
}

/// The logic name of the game whose medals the chain counts; empty for any other chain.
constexpr std::string_view gameOfChain(ChainType chain) {
    constexpr std::string_view kGames[] = {"FLOW",    "TANGRAM", "PLUMBER", "BLOCKS", "UNBLOCK", "UNICURSAL",
                                           "VEDIRIZ", "RARUZU",  "UNROLL",  "BRIDGE", "SHIKAKU", "LOVE",
                                           "FILL",    "SOKOBAN", "SUDOKU",  "ROPE",   "FOLDING", "SPLAT"};
    const int number = static_cast<int>(chain);
    const int first = static_cast<int>(ChainType::FirstGame);
    return number >= first && number < kChainCount ? kGames[number - first] : std::string_view{};
}

}  // namespace game_ui
