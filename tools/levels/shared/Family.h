#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Random.h"
#include "base/Result.h"

// What a puzzle family tells the tool about its levels. The tool does the rest: it seeds the drafts, drops copies,
// orders by difficulty, writes the tables and proves them. Every function here is called from several threads.

namespace levels {

/// The columns of a level after its id.
using Row = std::vector<std::string>;

/// One try at a level, from these random numbers alone. It may come to nothing.
using Draft = std::function<std::optional<Row>(Random&)>;

/// From `least` to `most`, both included.
struct Range {
    int least = 0;
    int most = 0;
};

struct Rating {
    std::vector<int> difficulty;  ///< One figure for each of the family's measures. The first that differs decides.
    std::string identity;         ///< Equal for levels that are copies of each other; see Figure.
};

/// A run of consecutive ids.
struct Package {
    std::string name;
    int firstId = 0;
    int count = 0;
};

/// Levels that are drafted alike and follow each other in play, easiest first. A batch may span packages.
struct Batch {
    int count = 0;
    Draft draft;
    int surplus = 10;  ///< This many are drafted for each one kept. The kept ones range from easiest to hardest.
};

struct Table {
    std::string file;  ///< Under assets/levels.
    std::vector<std::string> columns;
    std::vector<Package> packages;  ///< In the order of play.
    std::vector<Batch> batches;     ///< In the order of play; together as many levels as the packages.

    /// Levels with a job of their own, such as a tutorial, by id. Each is the easiest of a few drafts, takes a place
    /// in its batch and stands outside the ramp.
    std::map<int, Draft> pinned;

    /// Measures a level. A failure rejects a draft.
    std::function<Result<Rating>(const Row&)> rate;

    /// Proves all that the game relies on, through the game's own rules.
    std::function<Status(int id, const Row&)> prove;

    /// What a person reads of one level when its proof fails, such as its map and the solver's answer. A table
    /// without it has nothing to show.
    std::function<Result<std::string>(const Row&)> show;

    /// Every id, in the order of play.
    std::vector<int> ids() const;
};

/// The levels of a game's tables so far, by identity, and where each lies, such as "FillData.csv level 57". No level
/// of a game may copy one of another of its tables, so each table is written and proven after the ones before it.
using Taken = std::map<std::string, std::string>;

struct Family {
    std::string game;                   ///< Its logic name, such as "FLOW".
    std::vector<std::string> measures;  ///< The names of the figures in a Rating.
    std::vector<Table> tables;
};

/// A table's `rate` for a family that measures its own level: `read` turns the row into the level, and a row that does
/// not read is rejected for its reason; `measure` rates the level.
template <class Read, class Measure>
std::function<Result<Rating>(const Row&)> rateLevel(Read read, Measure measure) {
    return [read, measure](const Row& row) -> Result<Rating> {
        const auto level = read(row);
        return level ? measure(*level) : level.failure();
    };
}

/// The seven classic packages of 50 levels, in the order of play.
std::vector<Package> classicPackages();

/// Extension packages of 150 levels that share one table, given by number in the order of their ids.
std::vector<Package> extensionPackages(const std::vector<int>& numbers);

}  // namespace levels
