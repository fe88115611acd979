#include "levels/sliding/escape/EscapeFamily.h"

#include "games/sliding/solvers/EscapeSolver.h"
#include "levels/sliding/escape/EscapeDrafts.h"

namespace levels {
namespace {

// The escape: the fewest slides decide. The game's solver must find a way out, and its steps must play through
// the game's rules.
Status proveEscape(bool teaches, int id, const Row& row) {
    const auto level = escaping::levelOf(row);
    if (!level) return level.failure();
    if (const auto slides = escaping::fewestSlides(*level); !slides) return slides.failure();
    sliding::Escape game(*level);
    if (game.keyCanEscape()) return fail("the key can leave at once");
    const sliding::Solve solve(sliding::Board(game.solverText(), game.side()), {});
    if (!solve.found) return fail("the solver finds no way out");
    std::vector<sliding::Slide> slides;
    for (const sliding::SlideAction& action : solve.actions) slides.push_back({action.letter, action.distance});
    slides.pop_back();
    for (const sliding::HintStep& step : game.hintSteps(slides)) {
        if (game.slide(step.block, step.cells) != step.cells) return fail("a step of the solver's answer is blocked");
    }
    if (!game.escape()) return fail("after the solver's steps the key's way is not clear");
    if (teaches && id == 0) {
        sliding::Escape lesson(*level);
        if (level->blocks.size() != 2 || level->key != 0 || lesson.keyBlock().column != 0) {
            return fail("the lesson is not the key at the left and one block");
        }
        const sliding::Block& across = lesson.blocks()[1];
        if (across.horizontal || across.row != level->exitRow() - 1 || lesson.slide(1, -2) != -2 || !lesson.escape()) {
            return fail("the lesson's block does not slide down out of the key's way");
        }
    }
    return {};
}

/// `batches` gives each recipe with the levels that it drafts, in the order of play.
Table escapeTable(std::string file, std::vector<Package> packages,
                  const std::vector<std::pair<int, escaping::Recipe>>& batches, bool lesson) {
    Table table;
    table.file = std::move(file);
    table.columns = {"size", "firstCells", "horizontal", "lengths", "keyBlock"};
    table.packages = std::move(packages);
    // The lesson has too few forms to be the easiest of several drafts, so it is a batch of its own.
    if (lesson) table.batches.push_back({1, escaping::lessonOf(), 1});
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const auto& [count, recipe] = batches[i];
        table.batches.push_back({count - (lesson && i == 0 ? 1 : 0), escaping::draftOf(recipe), recipe.surplus});
    }
    table.rate = [](const Row& row) -> Result<Rating> {
        const auto level = escaping::levelOf(row);
        if (!level) return level.failure();
        const auto measured = escaping::measure(*level);
        if (!measured) return measured.failure();
        return Rating{{measured->slides, static_cast<int>(level->blocks.size())}, measured->positions};
    };
    table.prove = [lesson](int id, const Row& row) { return proveEscape(lesson, id, row); };
    return table;
}

}  // namespace

Family escapeFamily() {
    std::vector<Package> classic;
    for (int number = 0; number < 5; ++number) classic.push_back({fmt::format("classic {}", number), number * 50, 50});
    // The extension climbs again from the second classic package's drafts to the hardest.
    const std::vector<std::pair<int, escaping::Recipe>> extension{{50, {60, 3, 5}}, {50, {150, 3}}, {50, {300, 3}}};
    return {
        "UNBLOCK",
        {"slides", "blocks"},
        {
            escapeTable("UnblockData.csv", classic,
                        {{50, {30, 3, 3}}, {50, {60, 3}}, {50, {120, 3}}, {50, {200, 3}}, {50, {300, 3}}}, true),
            escapeTable("expand/UnblockEXData.csv", extensionPackages({0}), extension, false),
        },
    };
}

}  // namespace levels
