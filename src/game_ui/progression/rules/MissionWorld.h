#pragma once

#include <string>
#include <vector>

#include "game_ui/progression/rules/ChainType.h"

namespace game_ui {

/// What the missions need to know of the game around them. Games are given by logic name.
class MissionWorld {
public:
    virtual ~MissionWorld() = default;

    /// The remote switch. While it is off nothing is counted and nothing can be claimed.
    virtual bool missionsOn() const = 0;
    /// The player's present figure for a chain that follows one, such as the number of medals.
    virtual int figureOf(ChainType chain) const = 0;
    /// The game being played.
    virtual std::string currentGame() const = 0;
    /// Whether the name is that of a game that can be played.
    virtual bool hasGame(std::string_view game) const = 0;
    /// The open games that have at least that many levels left to pass, in the game order.
    virtual std::vector<std::string> openGamesWithLevelsLeft(int levels) const = 0;

    /// How a mission ended, for the analytics.
    enum class Outcome { Claimed, Failed, Missed };
    virtual void report(int missionId, Outcome outcome) = 0;
};

}  // namespace game_ui
