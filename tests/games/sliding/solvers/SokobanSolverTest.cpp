/*
 * Tests the sokoban solver from text map to letters: fewest pushes, unsolvable and malformed maps,
 * stopping, limits, and the separate check that replays an answer. Maps are built by mapOf, solved
 * through solve, and the letters found are mostly played again with checkSolution, so an answer is
 * not judged by its push count alone. For random rooms the expected count comes from a second,
 * plain search on bit boards, which shares no code with the solver.
 */
#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>
#include <random>
#include <unordered_set>

#include <gmock/gmock.h>

#include "games/sliding/solvers/SokobanSolver.h"

namespace sliding {
namespace {

// The solver's input: the rows from the top, each ended by a newline, with an empty line after the
// last. Column and row give the hero, counted from the top left.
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
    // The first row sets the width for all, so the list must not be empty and its rows should be
    // equally long.
    map.width = static_cast<int>(rows.begin()->size());
    int row = 0;
    for (const std::string_view line : rows) {
        // Without a hero sign in any row the position stays at 0, 0.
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

// Gathers what startSolve returns and what it writes through its out parameters, so that a test
// can look at all of it after one call.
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
    // Capital letters are pushes and small ones are walks, so "rrRRR" counts 3.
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
        // A 0 in the table means that the fewest pushes are not pinned for that map; its letters
        // are still played and counted.
        if (pushes > 0) {
            EXPECT_EQ(pushesOf(answer.letters), pushes) << map.text;
        }
        EXPECT_EQ(pushesOf(answer.letters), answer.figures.pushes);
        EXPECT_TRUE(checkSolution(map.text, map.column, map.row, map.width, map.height, answer.letters));
    }
}

TEST(SokobanSolver, LeavesADeadEndFirstAndPushesThroughCorridors) {
    const std::pair<Map, std::string_view> cases[] = {
        // The hero stands in a blind corner with a box in its only way out: that push comes first.
        {mapOf({"######", "#@$ .#", "######"}), "RR"},
        // Once that push has solved the board, nothing more is forced.
        {mapOf({"#######", "#@$.  #", "#######"}), "R"},
        // A corridor: the box runs its length, stops where the corridor ends and turns there.
        {mapOf({"##########", "#######.##", "#@  $    #", "#   ###  #", "#        #", "##########"}), "rrRRR"},
    };
    for (const auto& [map, start] : cases) {
        const Answer answer = solve(map);
        ASSERT_TRUE(answer.solved) << map.text;
        // Only the start of the answer is fixed. In the corridor map the box goes from column 4 to
        // 7 in three pushes, and the hero then has to walk round to push it up.
        EXPECT_TRUE(answer.letters.starts_with(start)) << answer.letters;
        EXPECT_TRUE(checkSolution(map.text, map.column, map.row, map.width, map.height, answer.letters));
    }
    EXPECT_FALSE(solve(mapOf({"######", "#$@ .#", "######"})).solved) << "a box in a dead end";
}

/// A room of at most 8 by 8 cells as bits, rows from the top.
struct Room {
    // Rooms are square, so this is the height as well, and a cell is row * width + column.
    int width = 0;
    std::uint64_t walls = 0;
    std::uint64_t boxes = 0;
    std::uint64_t goals = 0;
    int hero = 0;

    // The cell must be from 0 to 63, as a shift by a negative number or by 64 and more is
    // undefined.
    static std::uint64_t bit(int cell) { return std::uint64_t{1} << cell; }
    bool free(int cell, std::uint64_t at) const { return !((walls | at) & bit(cell)); }
    /// The cells that the hero can walk to round the boxes at `at`, grown a step at a time in all four directions.
    std::uint64_t reach(int from, std::uint64_t at) const {
        const std::uint64_t open = ~(walls | at);
        std::uint64_t seen = bit(from);
        for (std::uint64_t last = 0; seen != last;) {
            last = seen;
            // A shift by 1 steps sideways and one by width steps a row. Shifts know no row ends,
            // so the room needs its ring of walls: a bit that left a row at the side would land on
            // a wall and be masked out.
            seen |= ((seen << 1) | (seen >> 1) | (seen << width) | (seen >> width)) & open;
        }
        return seen;
    }
    Map map() const {
        Map out;
        out.width = out.height = width;
        out.column = hero % width;
        out.row = hero / width;
        for (int cell = 0; cell < width * width; ++cell) {
            const bool box = boxes & bit(cell);
            const bool goal = goals & bit(cell);
            out.text += (walls & bit(cell)) ? '#' : box && goal ? '*' : box ? '$' : goal ? '.' : ' ';
            if (cell % width == width - 1) out.text += '\n';
        }
        // Each row of text has a newline as well, hence width + 1: in a room 8 wide, hero cell 19
        // is row 2, column 3, at index 2 * 9 + 3 = 21. The hero is put in last because his sign
        // depends on whether a goal lies there.
        out.text[out.row * (width + 1) + out.column] = out.text[out.row * (width + 1) + out.column] == '.' ? '+' : '@';
        out.text += '\n';
        return out;
    }
};

/// The fewest pushes by a plain breadth-first search over every position, with nothing cut short.
int fewestPushes(const Room& room) {
    const auto key = [&](std::uint64_t boxes, int hero) {
        // Where the hero stands within his reach makes no difference to the pushes open to him, so
        // the lowest cell he can reach stands for the whole area. Boxes lie inside the ring, at
        // cell 54 at most, so multiplying by 64 loses no bit and leaves the low six bits for that
        // cell.
        return boxes * 64 + std::countr_zero(room.reach(hero, boxes));
    };
    std::unordered_set<std::uint64_t> seen{key(room.boxes, room.hero)};
    std::vector<std::pair<std::uint64_t, int>> layer{{room.boxes, room.hero}};
    // One layer holds the positions reached by the same number of pushes, so the first layer with
    // a solved one gives the minimum. Walking costs nothing here.
    for (int depth = 0; !layer.empty(); ++depth) {
        std::vector<std::pair<std::uint64_t, int>> next;
        for (const auto& [boxes, hero] : layer) {
            if (boxes == room.goals) return depth;
            const std::uint64_t reach = room.reach(hero, boxes);
            for (int box = 0; box < 64; ++box) {
                if (!(boxes & Room::bit(box))) continue;
                for (const int step : {-1, room.width, 1, -room.width}) {
                    // The hero must reach the cell opposite the push, and the cell ahead must hold
                    // neither wall nor box.
                    if (!(reach & Room::bit(box - step)) || !room.free(box + step, boxes)) continue;
                    // For box 19 and step 1 this clears bit 19 and sets bit 20.
                    const std::uint64_t moved = boxes ^ Room::bit(box) ^ Room::bit(box + step);
                    // After the push the hero stands where the box was. Marking a position as seen
                    // when it is made, not when it is expanded, keeps it from being queued twice.
                    if (seen.insert(key(moved, box)).second) next.emplace_back(moved, box);
                }
            }
        }
        layer = std::move(next);
    }
    return -1;
}

TEST(SokobanSolver, AgreesWithAPlainSearchOnSmallRooms) {
    // Rooms with walls strewn at random have corridors, blind ends and pockets fenced by boxes; their boxes are
    // pulled away from the goals at random, so every room has an answer. Every way in which the search cuts its
    // work short must keep the fewest pushes.
    std::mt19937 random(20261229);
    for (int trial = 0; trial < 300; ++trial) {
        Room room;
        room.width = 8;
        std::vector<int> floor;
        for (int cell = 0; cell < 64; ++cell) {
            const int row = cell / 8;
            const int column = cell % 8;
            // The ring comes first in the condition, so a random number is drawn only for the 36
            // inner cells, of which about 18 in 100 become walls.
            if (row == 0 || column == 0 || row == 7 || column == 7 || random() % 100 < 18) {
                room.walls |= Room::bit(cell);
            } else {
                floor.push_back(cell);
            }
        }
        // Trials take 2, 3 and 4 boxes in turn.
        const int boxes = 2 + trial % 3;
        // The standard leaves open how shuffle uses the generator, so another standard library may
        // build other rooms from the same seed.
        std::shuffle(floor.begin(), floor.end(), random);
        for (int i = 0; i < boxes; ++i) room.goals |= Room::bit(floor[i]);
        room.boxes = room.goals;
        // The shuffled floor holds each cell once, so the entry after the goals is a hero cell
        // free of boxes.
        room.hero = floor[boxes];
        // The room starts solved and is played backwards. Each pull can be undone by a push, which
        // proves that an answer exists without fixing how short it is.
        for (int pull = 0; pull < 60; ++pull) {
            std::vector<std::pair<int, int>> pulls;
            const std::uint64_t reach = room.reach(room.hero, room.boxes);
            for (int cell = 0; cell < 64; ++cell) {
                if (!(room.boxes & Room::bit(cell))) continue;
                for (const int step : {-1, 8, 1, -8}) {
                    // The order of the two tests matters: for box 9 and step -8 the first looks at
                    // cell 1, a wall, and fails, so the second never shifts by -7.
                    if ((reach & Room::bit(cell + step)) && room.free(cell + 2 * step, room.boxes)) {
                        pulls.emplace_back(cell, step);
                    }
                }
            }
            if (pulls.empty()) break;
            const auto [cell, step] = pulls[random() % pulls.size()];
            room.boxes ^= Room::bit(cell) ^ Room::bit(cell + step);
            // With box 27 and step 1 the hero goes from 28 to 29 and the box follows to 28;
            // pushing left from 29 puts it back on 27.
            room.hero = cell + 2 * step;
        }
        const Map map = room.map();
        const int expected = fewestPushes(room);
        // A negative count here would mean that the room or the plain search is wrong, so the
        // solver is not asked.
        ASSERT_GE(expected, 0) << map.text;
        const Answer answer = solve(map);
        ASSERT_TRUE(answer.solved) << map.text;
        EXPECT_EQ(pushesOf(answer.letters), expected) << map.text;
        EXPECT_TRUE(checkSolution(map.text, map.column, map.row, map.width, map.height, answer.letters)) << map.text;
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
    // The boxes go from columns 2 and 4 to goals in 6 and 7. As all pushes run to the right, the
    // sum is 13 - 6 = 7 whichever box takes which goal.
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
    // One string is passed to all the refused calls, so this shows that none of them wrote
    // letters.
    EXPECT_EQ(out, "");
}

// Five boxes in an open room: the search has many positions to go through.
const Map kRoomy =
    mapOf({"##########", "#        #", "# $ $ $  #", "#  .... .#", "#  $ $  @#", "#        #", "##########"});

TEST(SokobanSolver, AStopStopsTheSearch) {
    std::stop_source source;
    source.request_stop();
    EXPECT_FALSE(solve(kRoomy, source.get_token()).solved);
    // The stop is requested before the search starts, so not even the first position may be
    // counted.
    EXPECT_EQ(solve(kRoomy, source.get_token()).figures.positions, 0u);
}

TEST(SokobanSolver, AnswersFalseAtItsMemoryCeiling) {
    const Answer free = solve(kRoomy);
    ASSERT_TRUE(free.solved);
    // The ceiling is taken from a free run of the same map, so it stays too low for that search
    // even if the solver's use of memory changes.
    const std::size_t ceiling = free.figures.peakBytes / 2;
    const Answer tight = solve(kRoomy, {}, {.memoryBytes = ceiling});
    EXPECT_FALSE(tight.solved);
    EXPECT_LE(tight.figures.peakBytes, ceiling);
    // The room has 8 by 5 = 40 open cells, twice this limit.
    EXPECT_FALSE(solve(kRoomy, {}, {.fields = 20}).solved) << "more fields than the limit";
    EXPECT_FALSE(solve(kRoomy, {}, {.letters = 10}).solved);
}

TEST(SokobanSolver, TheCheckRefusesImpossibleLetters) {
    const Map map = mapOf({"######", "#@$ .#", "######"});
    const auto check = [&](std::string_view letters) {
        return checkSolution(map.text, map.column, map.row, map.width, map.height, letters);
    };
    EXPECT_TRUE(check("RR"));
    EXPECT_FALSE(check("rr")) << "a walk into a box";
    EXPECT_FALSE(check("rR")) << "a walk into a box";
    EXPECT_FALSE(check("R")) << "a box off its goal";
    const Map gap = mapOf({"######", "#@ $.#", "######"});
    // With a gap before the box the first step is a walk and the second a push, so the case of
    // each letter has to match what happens.
    EXPECT_TRUE(checkSolution(gap.text, gap.column, gap.row, gap.width, gap.height, "rR"));
    EXPECT_FALSE(checkSolution(gap.text, gap.column, gap.row, gap.width, gap.height, "Rr"))
        << "a push letter with no box ahead";
    // The second push brings the box to its goal in column 4, and the third would need the wall in
    // column 5.
    EXPECT_FALSE(check("RRR")) << "a push into the wall";
    EXPECT_FALSE(check("l"));
    EXPECT_FALSE(check("RRx"));
}

TEST(SokobanSolver, ARefusedCheckSaysWhyAndShowsTheMapAsItStood) {
    const Map map = mapOf({"######", "#@$ .#", "######"});
    const struct {
        std::string_view letters;
        std::string_view report;
    } cases[] = {
        {"Rr", "1: can't do a move 'r'\n######\n# @$.#\n######\n\n\n"},
        {"R", "level is not finished!\n######\n# @$.#\n######\n\n\n"},
        {"RR", ""},
    };
    for (const auto& [letters, expected] : cases) {
        std::string report;
        // The check must return true exactly when it has nothing to report.
        EXPECT_EQ(checkSolution(map.text, map.column, map.row, map.width, map.height, letters, &report),
                  expected.empty());
        EXPECT_EQ(report, expected) << letters;
    }
    const Map onGoal = mapOf({"#####", "#+$.#", "#####"});
    // The printed map keeps '+' for a hero on a goal and adds one more newline to those that end
    // the text.
    EXPECT_EQ(printLevel(onGoal.text, onGoal.column, onGoal.row, onGoal.width, onGoal.height),
              "#####\n#+$.#\n#####\n\n\n");
}

}  // namespace
}  // namespace sliding
