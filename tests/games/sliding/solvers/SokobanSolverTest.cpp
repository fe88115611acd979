#include <algorithm>
#include <cctype>

#include <gmock/gmock.h>

#include "games/sliding/solvers/SokobanSolver.h"

namespace sliding {
namespace {

struct Map {
    std::string text;
    int column = 0;
    int row = 0;
    int width = 0;
    int height = 0;
};

/// Rows from the top; the hero is taken from its '@' or '+'.
Map mapOf(std::initializer_list<std::string_view> rows) {
    Map map;
    map.height = static_cast<int>(rows.size());
    map.width = static_cast<int>(rows.begin()->size());
    int row = 0;
    for (const std::string_view line : rows) {
        if (const auto column = line.find_first_of("@+"); column != std::string_view::npos) {
            map.column = static_cast<int>(column);
            map.row = row;
        }
        map.text += line;
        map.text += '\n';
        ++row;
    }
    map.text += '\n';
    return map;
}

struct Answer {
    bool solved = false;
    std::string letters;
    SolverFigures figures;
};

Answer solve(const Map& map, std::stop_token stop = {}, const SolverLimits& limits = {}) {
    Answer answer;
    answer.solved =
        startSolve(map.text, map.column, map.row, map.width, map.height, answer.letters, stop, &answer.figures, limits);
    return answer;
}

int pushesOf(const std::string& letters) {
    return static_cast<int>(std::ranges::count_if(letters, [](char c) { return std::isupper(c); }));
}

TEST(SokobanSolver, FindsTheFewestPushesAndTheLettersPlay) {
    const std::pair<Map, int> cases[] = {
        {mapOf({"#####", "#@$.#", "#####"}), 1},
        {mapOf({"######", "#    #", "# $$ #", "#.@ .#", "######"}), 4},
        // Pushed up first, the box would end against the inner wall.
        {mapOf({"#######", "#.    #", "# ### #", "# $@  #", "#     #", "#######"}), 3},
        {mapOf({"########", "#  .   #", "# $$$  #", "#. @ . #", "#      #", "########"}), 0},
    };
    for (const auto& [map, pushes] : cases) {
        const Answer answer = solve(map);
        ASSERT_TRUE(answer.solved) << map.text;
        if (pushes > 0) {
            EXPECT_EQ(pushesOf(answer.letters), pushes) << map.text;
        }
        EXPECT_EQ(pushesOf(answer.letters), answer.figures.pushes);
        EXPECT_TRUE(checkSolution(map.text, map.column, map.row, map.width, map.height, answer.letters));
    }
}

TEST(SokobanSolver, ASolvedBoardNeedsNoLetters) {
    const Answer answer = solve(mapOf({"#####", "#@ *#", "#####"}));
    EXPECT_TRUE(answer.solved);
    EXPECT_EQ(answer.letters, "");
}

TEST(SokobanSolver, AnUnsolvableBoardAnswersFalse) {
    const Map cases[] = {
        mapOf({"######", "#$   #", "#  @.#", "######"}),            // a box in a corner
        mapOf({"######", "# $$ #", "#    #", "# @..#", "######"}),  // two boxes along the top wall
        mapOf({"#####", "#@$ #", "#####", "#.  #", "#####"}),       // the goal cannot be reached
        mapOf({"######", "#@$..#", "######"}),                      // more goals than boxes
    };
    for (const Map& map : cases) EXPECT_FALSE(solve(map).solved) << map.text;
}

TEST(SokobanSolver, ABoxInACorridorBehindAnotherIsNotJumpedOver) {
    // The near box cannot pass the far one, and the hero cannot pass either: no answer exists.
    EXPECT_FALSE(solve(mapOf({"##########", "#@$ $  ..#", "##########"})).solved);
    // A way round lets the hero in between: the far box goes first.
    const Map open = mapOf({"#########", "#@$ $ ..#", "#   #####", "#########"});
    const Answer played = solve(open);
    ASSERT_TRUE(played.solved);
    EXPECT_EQ(pushesOf(played.letters), 7);
    EXPECT_TRUE(checkSolution(open.text, open.column, open.row, open.width, open.height, played.letters));
}

TEST(SokobanSolver, ABadMapIsRefused) {
    const Map good = mapOf({"#####", "#@$.#", "#####"});
    std::string out;
    EXPECT_FALSE(startSolve(good.text, 1, 1, 5, 4, out, {})) << "a row short";
    EXPECT_FALSE(startSolve("#####\n#@$.\n#####\n\n", 1, 1, 5, 3, out, {})) << "a row of the wrong length";
    EXPECT_FALSE(startSolve(mapOf({"#####", "@ $.#", "#####"}).text, 0, 1, 5, 3, out, {})) << "floor on the edge";
    EXPECT_FALSE(startSolve(mapOf({"#####", "#@$.#", "#####"}).text, 2, 1, 5, 3, out, {})) << "the hero on a box";
    EXPECT_FALSE(startSolve(mapOf({"#####", "#@$.#", "#####"}).text, 9, 1, 5, 3, out, {})) << "the hero off the map";
    std::string wide(65, '#');
    const std::string huge = wide + "\n" + wide + "\n" + wide + "\n\n";
    EXPECT_FALSE(startSolve(huge, 1, 1, 65, 3, out, {})) << "over 64 a side";
    EXPECT_EQ(out, "");
}

// Five boxes in an open room: the search has many positions to go through.
const Map kRoomy =
    mapOf({"##########", "#        #", "# $ $ $  #", "#  .... .#", "#  $ $  @#", "#        #", "##########"});

TEST(SokobanSolver, AStopStopsTheSearch) {
    std::stop_source source;
    source.request_stop();
    EXPECT_FALSE(solve(kRoomy, source.get_token()).solved);
    EXPECT_EQ(solve(kRoomy, source.get_token()).figures.positions, 0u);
}

TEST(SokobanSolver, AnswersFalseAtItsMemoryCeiling) {
    const Answer free = solve(kRoomy);
    ASSERT_TRUE(free.solved);
    const std::size_t ceiling = free.figures.peakBytes / 2;
    const Answer tight = solve(kRoomy, {}, {.memoryBytes = ceiling});
    EXPECT_FALSE(tight.solved);
    EXPECT_LE(tight.figures.peakBytes, ceiling);
    EXPECT_FALSE(solve(kRoomy, {}, {.fields = 20}).solved) << "more fields than the limit";
    EXPECT_FALSE(solve(kRoomy, {}, {.letters = 10}).solved);
}

TEST(SokobanSolver, TheCheckRefusesImpossibleLetters) {
    const Map map = mapOf({"######", "#@$ .#", "######"});
    const auto check = [&](std::string_view letters) {
        return checkSolution(map.text, map.column, map.row, map.width, map.height, letters);
    };
    EXPECT_TRUE(check("RR"));
    EXPECT_TRUE(check("rr")) << "a lower-case letter may push";
    EXPECT_FALSE(check("R")) << "a box off its goal";
    const Map gap = mapOf({"######", "#@ $.#", "######"});
    EXPECT_TRUE(checkSolution(gap.text, gap.column, gap.row, gap.width, gap.height, "rR"));
    EXPECT_FALSE(checkSolution(gap.text, gap.column, gap.row, gap.width, gap.height, "Rr"))
        << "a push letter with no box ahead";
    EXPECT_FALSE(check("RRR")) << "a push into the wall";
    EXPECT_FALSE(check("l"));
    EXPECT_FALSE(check("RRx"));
}

}  // namespace
}  // namespace sliding
