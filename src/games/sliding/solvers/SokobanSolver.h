#pragma once

#include <cstddef>
#include <stop_token>
#include <string>
#include <string_view>

// A push-optimal search for Sokoban hints. It runs on a worker, shares nothing with other solves, writes nothing,
// and answers false at any of its limits or when asked to stop.

namespace sliding {

struct SolverLimits {
    std::size_t memoryBytes = std::size_t{64} << 20;  ///< Positions, their table and the queue together.
    int fields = 128;                                 ///< Cells a box may usefully stand on.
    int deadlockSets = 100;  ///< Box sets that can never move again, kept for each cell; more are dropped.
    int letters = 10'000;
};

/// What one solve took, for measuring.
struct SolverFigures {
    std::size_t positions = 0;  ///< Distinct positions stored.
    std::size_t peakBytes = 0;
    int pushes = 0;  ///< Of the answer.
};

/// Solves a map in the usual notation: `height` rows from the top, each `width` letters of " #$.*@+" and "\n",
/// then one more "\n". The hero stands at `heroColumn` and `heroRow`, counted from the top; the map's own '@' is
/// not consulted. On success appends walking letters "l d r u" and pushing letters "L D R U" to `out`, with the
/// fewest pushes, checked by playing them on the map. A map over 64 a side, with rows of the wrong length or floor
/// on its edge is refused.
bool startSolve(std::string_view map, int heroColumn, int heroRow, int width, int height, std::string& out,
                std::stop_token stop, SolverFigures* figures = nullptr, const SolverLimits& limits = {});

/// Plays letters on a map: true when each is possible and every box ends on a goal. A lower-case letter walks onto
/// free floor; an upper-case one pushes a box onto free floor. A `report`, when given, gets the reason for a refusal,
/// "3: can't do a move 'L'" or "level is not finished!", each followed by the map as it then stood (`printLevel`).
bool checkSolution(std::string_view map, int heroColumn, int heroRow, int width, int height, std::string_view letters,
                   std::string* report = nullptr);

/// The map again in the usual notation, one row a line, the hero as '@', or '+' on a goal; then two empty lines.
/// Empty for a map that `startSolve` would refuse.
std::string printLevel(std::string_view map, int heroColumn, int heroRow, int width, int height);

}  // namespace sliding
