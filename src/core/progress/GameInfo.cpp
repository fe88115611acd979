/*
 * Keeps one constant table of games and serves it in row order through `allGames`, and by logic
 * name through a map of copies made from the same rows at start-up.
 */
#include "core/progress/GameInfo.h"

namespace {

// The row order is the usual game order, so moving a row shifts the game indexes of `GameList`;
// the ids do not follow it. A row without a last number keeps `trial` at 1.
constexpr GameInfo kGames[kGameCount] = {
    {1, "FLOW", "CONNECT", 7, 9, "id_50", 1000},
    {2, "BLOCKS", "BLOCKS", 7, 8, "id_53", 1000},
    {8, "SHIKAKU", "SHIKAKU", 7, 6, "id_58", 1000},
    {5, "TANGRAM", "TANGRAM", 7, 8, "id_51"},
    {10, "FILL", "FILL", 7, 2, "id_60"},
    {3, "UNBLOCK", "ESCAPE", 5, 1, "id_54"},
    {7, "BRIDGE", "NUMBER LINK", 7, 3, "id_57"},
    {6, "PLUMBER", "PLUMBER", 7, 4, "id_52"},
    {4, "UNROLL", "ROLLING BALL", 5, 1, "id_56"},
    {9, "LOVE", "COLOURS", 7, 3, "id_59"},
    {13, "UNICURSAL", "UNICURSAL", 7, 0, "id_76"},
    {14, "VEDIRIZ", "VEDIRIZ", 7, 2, "id_80"},
    {11, "SOKOBAN", "SOKOBAN", 7, 0, "id_55"},
    {12, "SUDOKU", "SUDOKU", 7, 1, "id_75"},
    {16, "ROPE", "ROPE", 7, 0, "id_97"},
    {15, "RARUZU", "RARUZU", 7, 1, "id_81"},
    {17, "FOLDING", "FOLDING", 7, 0, "id_151"},
    {18, "SPLAT", "SPLAT", 7, 1, "id_152"},
};

}  // namespace

// `std::less<>` lets `findGameInfo` search with a `std::string_view` without building a string.
const std::map<std::string, GameInfo, std::less<>> g_mapGameInfo = [] {
    std::map<std::string, GameInfo, std::less<>> games;
    for (const GameInfo& game : kGames) games.emplace(game.name, game);
    return games;
}();

std::span<const GameInfo> allGames() {
    return kGames;
}

const GameInfo* findGameInfo(std::string_view name) {
    const auto found = g_mapGameInfo.find(name);
    return found == g_mapGameInfo.end() ? nullptr : &found->second;
}
