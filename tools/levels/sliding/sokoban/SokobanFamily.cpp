#include "levels/sliding/sokoban/SokobanFamily.h"

#include <cctype>

#include <fmt/core.h>

#include "games/sliding/solvers/SokobanSolver.h"
#include "levels/shared/Figure.h"
#include "levels/sliding/sokoban/SokobanDrafts.h"

namespace levels {
namespace {

Point pointOf(int cell, int columns) {
    return {cell % columns, cell / columns};
}

std::string identityOf(const sliding::SokobanLevel& level) {
    Figure figure(Lattice::Square);
    std::vector<Point> floor;
    std::vector<Point> goals;
    std::vector<Point> boxes;
    for (int cell = 0; cell < level.cellCount(); ++cell) {
        if (level.floor[cell]) floor.push_back(pointOf(cell, level.columns));
        if (level.goal[cell]) goals.push_back(pointOf(cell, level.columns));
    }
    for (const int box : level.boxes) boxes.push_back(pointOf(box, level.columns));
    figure.add(0, floor);
    figure.add(1, goals);
    figure.add(2, boxes);
    return figure.identity();
}

// Sokoban: the fewest pushes decide, then the moves. The game's own solver must agree on the pushes from the start
// and answer within its limits.
Status proveSokoban(int id, const Row& row) {
    const auto level = pushing::levelOf(row);
    if (!level) return level.failure();
    const auto played = pushing::playSolution(*level);
    if (!played) return played.failure();
    sliding::Sokoban game(*level);
    std::string letters;
    sliding::SolverFigures figures;
    if (!sliding::startSolve(game.mapText(), game.level().columnOf(game.hero()), game.heroRowFromTop(), level->columns,
                             level->rows, letters, {}, &figures)) {
        return fail("the solver finds no answer from the start");
    }
    if (figures.pushes != played->pushes) {
        return fail("the solution takes {} pushes where {} will do", played->pushes, figures.pushes);
    }
    if (id == 0 && level->boxes.size() != 1) return fail("the first lesson has {} boxes", level->boxes.size());
    if (id == 1) {
        sliding::Sokoban lesson(*level);
        if (lesson.move(sliding::Direction::Up) != sliding::MoveKind::Step)
            return fail("the second lesson cannot step up");
    }
    return {};
}

/// The stored solution in the solver's letters: a step that the game's rules take as a push is written in upper case.
/// A step that they refuse, and all after it, stay as they are, for the check to name.
std::string pushLettersOf(const sliding::SokobanLevel& level) {
    sliding::Sokoban game(level);
    std::string letters = level.solution;
    for (char& letter : letters) {
        sliding::Direction direction{};
        if (!sliding::directionOfLetter(letter, direction)) break;
        const sliding::MoveKind kind = game.move(direction);
        if (sliding::isRefused(kind)) break;
        if (kind == sliding::MoveKind::Push) letter = static_cast<char>(std::toupper(letter));
    }
    return letters;
}

// The map; the stored solution, written as the solver writes its answers and checked by playing it; and the solver's
// answer from the start. A check that refuses says at which letter, and shows the map as it then stood.
Result<std::string> showSokoban(const Row& row) {
    const auto level = pushing::levelOf(row);
    if (!level) return level.failure();
    const sliding::Sokoban game(*level);
    const std::string map = game.mapText();
    const int column = game.level().columnOf(game.hero());
    const int heroRow = game.heroRowFromTop();
    std::string text = sliding::printLevel(map, column, heroRow, level->columns, level->rows);
    const std::string stored = pushLettersOf(*level);
    text += fmt::format("stored: {}\n", stored);
    sliding::checkSolution(map, column, heroRow, level->columns, level->rows, stored, &text);
    std::string letters;
    sliding::SolverFigures figures;
    if (!sliding::startSolve(map, column, heroRow, level->columns, level->rows, letters, {}, &figures)) {
        return text + "the solver finds no answer\n";
    }
    return text + fmt::format("solver, {} pushes: {}\n", figures.pushes, letters);
}

Table sokobanTable() {
    using pushing::Recipe;
    const Recipe recipes[] = {{5, 2, 4}, {6, 2, 4}, {6, 3, 4}, {7, 3, 3}, {7, 4, 3}, {8, 4, 2}, {8, 5, 2}};
    Table table;
    table.file = "SokobanData.csv";
    table.columns = {"size", "cells", "boxes", "goals", "hero", "solution"};
    table.packages = classicPackages();
    for (const Recipe& recipe : recipes) table.batches.push_back({50, pushing::draftOf(recipe), recipe.surplus});
    table.pinned = {{0, pushing::draftOf({5, 1}, pushing::Lesson::OneBox)},
                    {1, pushing::draftOf({5, 2}, pushing::Lesson::StepUpFirst)}};
    table.rate = [](const Row& row) -> Result<Rating> {
        const auto level = pushing::levelOf(row);
        if (!level) return level.failure();
        const auto played = pushing::playSolution(*level);
        if (!played) return played.failure();
        return Rating{{played->pushes, played->moves}, identityOf(*level)};
    };
    table.prove = proveSokoban;
    table.show = showSokoban;
    return table;
}

}  // namespace

Family sokobanFamily() {
    return {"SOKOBAN", {"pushes", "moves"}, {sokobanTable()}};
}

}  // namespace levels
