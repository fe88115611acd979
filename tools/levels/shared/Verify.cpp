/*
 * Checks finished tables and sums them up. verify(), take() and report() all start from
 * examineAll(), which rates the levels in parallel and returns them in the order of play; only
 * verify() runs the proofs as well. The results are then walked on one thread, so the copies and
 * problems found do not depend on the number of jobs. A Taken map carries identities from one
 * table to the next.
 */
#include "levels/shared/Verify.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Parallel.h"
#include "levels/shared/ProgressBar.h"

namespace levels {
namespace {

enum class Proof { Skip, Run };

/// The levels of a package that the report shows one by one.
constexpr std::size_t kOpeningLevels = 5;

// The proof runs before the rating, so a level that fails it is reported with the proof's reason
// and is not rated.
Result<Rating> examine(const Table& table, const Rows& rows, int id, Proof proof) {
    if (!rows.contains(id)) return fail("it is missing");
    if (proof == Proof::Run) {
        if (const Status proven = table.prove(id, rows.at(id)); !proven) return proven.failure();
    }
    return table.rate(rows.at(id));
}

/// The rating of each level or what is wrong with it, in the order of play.
std::vector<Result<Rating>> examineAll(const Table& table, const Rows& rows, int jobs, Proof proof) {
    const std::vector<int> ids = table.ids();
    const int count = static_cast<int>(ids.size());
    std::vector<Result<Rating>> ratings(count, Rating{});
    ProgressBar progress(table.file, count);
    // Each call writes only the element at its own place, so the threads need no lock and the
    // order of play is kept.
    forEachIndex(count, jobs, [&](int place) {
        ratings[place] = examine(table, rows, ids[place], proof);
        progress.advance();
    });
    return ratings;
}

// Adds up the counts to find where each batch starts: counts of 1, 3 and 1 start at places 0, 1
// and 4.
bool startsBatch(const Table& table, std::size_t place) {
    std::size_t start = 0;
    for (const Batch& batch : table.batches) {
        if (start == place) return true;
        start += batch.count;
    }
    return false;
}

std::string lineFor(const Table& table, int id) {
    return fmt::format("{} level {}", table.file, id);
}

std::string lineFor(const Table& table, int id, std::string_view problem) {
    return fmt::format("{}: {}", lineFor(table, id), problem);
}

}  // namespace

std::vector<std::string> verify(const Table& table, const Rows& rows, int jobs) {
    Taken taken;
    return verify(table, rows, jobs, taken);
}

// Gathers every problem instead of stopping at the first. `taken` must hold the levels of the
// tables before this one, and gains this table's levels at the end.
std::vector<std::string> verify(const Table& table, const Rows& rows, int jobs, Taken& taken) {
    const std::vector<int> ids = table.ids();
    std::vector<std::string> problems;
    const auto complain = [&](int id, std::string_view problem) { problems.push_back(lineFor(table, id, problem)); };
    for (const auto& [id, row] : rows) {
        if (std::ranges::count(ids, id) == 0) complain(id, "it is in no package");
    }

    const auto ratings = examineAll(table, rows, jobs, Proof::Run);
    std::map<std::string, int> idOfIdentity;
    Taken found;
    std::vector<int> reached;
    for (std::size_t place = 0; place < ids.size(); ++place) {
        const int id = ids[place];
        const Result<Rating>& rating = ratings[place];
        // An empty list compares below every other, so the first level of a batch can never be
        // called easier than the one before.
        if (startsBatch(table, place)) reached.clear();
        if (!rating) {
            complain(id, rating.error());
            continue;
        }
        const auto [first, isNew] = idOfIdentity.try_emplace(rating->identity, id);
        if (!isNew) complain(id, fmt::format("it is a copy of level {}", first->second));
        if (const auto before = taken.find(rating->identity); before != taken.end()) {
            complain(id, fmt::format("it is a copy of {}", before->second));
        }
        // Kept apart from `taken` until the loop ends, so that a copy within this table is not
        // also reported as a copy from another.
        found.try_emplace(rating->identity, lineFor(table, id));
        // A pinned level is checked for copies but neither tested against the ramp nor allowed to
        // move it.
        if (table.pinned.contains(id)) continue;
        // The lists compare figure by figure: {120, 9, 6} is easier than {130, 5, 4}, as the first
        // figure decides.
        if (rating->difficulty < reached) complain(id, "it is easier than the level before");
        reached = rating->difficulty;
    }
    taken.merge(found);
    return problems;
}

// Stops at the first level that cannot be rated; the levels before it are by then in `taken`. An
// identity already there keeps its earlier place.
Status take(const Table& table, const Rows& rows, int jobs, Taken& taken) {
    const std::vector<int> ids = table.ids();
    const auto ratings = examineAll(table, rows, jobs, Proof::Skip);
    for (std::size_t place = 0; place < ids.size(); ++place) {
        if (!ratings[place]) return Failure{lineFor(table, ids[place], ratings[place].error())};
        taken.try_emplace(ratings[place]->identity, lineFor(table, ids[place]));
    }
    return {};
}

Result<Taken> takenBefore(const Family& family, const Table& table, const std::string& folder, int jobs) {
    if (std::ranges::count(family.tables, table.file, &Table::file) == 0) {
        return fail("{} is not a table of {}", table.file, family.game);
    }
    Taken taken;
    for (const Table& before : family.tables) {
        // Stops on reaching the table itself, so the first table of a family gets an empty map and
        // reads no file.
        if (before.file == table.file) return taken;
        const auto rows = readTable(before, folder);
        if (!rows) return rows.failure();
        if (const Status taking = take(before, *rows, jobs, taken); !taking) return taking.failure();
    }
    return taken;
}

Result<std::string> report(const Family& family, const Table& table, const Rows& rows, int jobs) {
    const auto ratings = examineAll(table, rows, jobs, Proof::Skip);
    // Runs on across the packages without a reset, which works because ids() lists them in the
    // same nested order.
    auto rating = ratings.begin();
    std::string text;
    for (const Package& package : table.packages) {
        // One list for each measure, so that each can be sorted on its own. A rating must have at
        // least as many figures as the family has measures.
        std::vector<std::vector<int>> figures(family.measures.size());
        for (int index = 0; index < package.count; ++index, ++rating) {
            if (!*rating) return Failure{lineFor(table, package.firstId + index, rating->error())};
            for (std::size_t m = 0; m < figures.size(); ++m) figures[m].push_back((*rating)->difficulty[m]);
        }
        // What a player meets on opening the package, before the spread of the whole: each level's measures.
        std::vector<std::string> opening;
        // This has to come before the sorting below, which reorders the lists in place and loses
        // which level a value belongs to.
        for (std::size_t index = 0; index < std::min<std::size_t>(kOpeningLevels, package.count); ++index) {
            std::vector<int> measures;
            for (const std::vector<int>& values : figures) measures.push_back(values[index]);
            opening.push_back(fmt::format("{}", fmt::join(measures, ":")));
        }
        text += fmt::format("{:<28} {:<12} {:>3} levels  first {:<30}", table.file, package.name, package.count,
                            fmt::format("{}", fmt::join(opening, " ")));
        for (std::size_t m = 0; m < figures.size(); ++m) {
            std::vector<int>& values = figures[m];
            std::ranges::sort(values);
            // Least, middle and greatest. With 50 levels the middle is index 25, the upper of the
            // two central values. A package must hold at least one level, as an empty list has no
            // front.
            const std::string range = fmt::format("{}/{}/{}", values.front(), values[values.size() / 2], values.back());
            text += fmt::format("  {} {:<14}", family.measures[m], range);
        }
        text += '\n';
    }
    return text;
}

}  // namespace levels
