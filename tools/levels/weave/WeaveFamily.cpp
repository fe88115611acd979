#include "levels/weave/WeaveFamily.h"

#include "levels/weave/Drafts.h"
#include "levels/weave/Proof.h"
#include "levels/weave/Search.h"

namespace levels {
namespace {

using namespace rope;
using weave::Variant;

constexpr int kPackageSize = 50;

/// The rope packages keep their own ids: each table numbers its packages from 0 in the order of play.
std::vector<Package> packagesOf(const std::vector<int>& numbers) {
    std::vector<Package> packages;
    for (const int number : numbers) {
        const int firstId = static_cast<int>(packages.size()) * kPackageSize;
        packages.push_back({fmt::format("classic {}", number), firstId, kPackageSize});
    }
    return packages;
}

/// Moves first, then the positions that a search for the answer visits.
Result<Rating> rate(const weave::Level& level) {
    const Effort effort = searchAnswer(level);
    const int moves = static_cast<int>(level.steps[0].size() + level.steps[1].size());
    return Rating{{moves, effort.nodes}, identityOf(level)};
}

/// With one recipe for each package, and a lesson of one move a rope as level 0.
Table tableOf(std::string file, const std::vector<int>& packages, const std::vector<Recipe>& recipes, Recipe lesson) {
    const Variant variant = recipes.front().variant;
    Table table;
    table.file = std::move(file);
    table.columns = columnsOf(variant);
    table.packages = packagesOf(packages);
    for (const Recipe& recipe : recipes) table.batches.push_back({kPackageSize, draftOf(recipe), recipe.surplus});
    table.pinned = {{0, draftOf(lesson)}};
    table.rate = rateLevel([variant](const Row& row) { return levelOf(variant, row); }, rate);
    table.prove = [variant](int, const Row& row) -> Status {
        const auto level = levelOf(variant, row);
        return level ? prove(*level) : level.failure();
    };
    return table;
}

}  // namespace

Family weaveFamily() {
    return {
        "ROPE",
        {"moves", "search"},
        {
            tableOf("WeaveData.csv", {0, 5, 1},
                    {{Variant::Plain, 4, {1, 3}}, {Variant::Plain, 5, {3, 4}}, {Variant::Plain, 6, {4, 6}}},
                    {Variant::Plain, 4, {1, 1}}),
            tableOf("WeaveData_Mirror.csv", {6, 2}, {{Variant::Mirror, 5, {2, 3}}, {Variant::Mirror, 7, {4, 5}}},
                    {Variant::Mirror, 5, {1, 1}}),
            tableOf("WeaveData_Two.csv", {3, 4}, {{Variant::Two, 5, {1, 2}}, {Variant::Two, 6, {2, 4}}},
                    {Variant::Two, 5, {1, 1}}),
        },
    };
}

}  // namespace levels
