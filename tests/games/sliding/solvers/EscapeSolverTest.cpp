#include <gmock/gmock.h>

#include "games/sliding/solvers/EscapeSolver.h"

namespace sliding {
namespace {

/// Plays slides on a text, refusing any that is not one of the board's neighbours.
std::optional<Board> play(Board board, const std::vector<SlideAction>& actions) {
    for (const SlideAction& action : actions) {
        bool done = false;
        for (auto& [next, made] : board.neighbors()) {
            if (made.letter == action.letter && made.distance == action.distance) {
                board = next;
                done = true;
                break;
            }
        }
        if (!done) return std::nullopt;
    }
    return board;
}

const std::string kBlocked =  // the key needs b and c out of its way, and c needs d to move first
    "aa---b"
    "--c--b"
    "XXc--b"
    "--c---"
    "-dd---"
    "------";

TEST(EscapeSolver, ItsSlidesBringTheKeyToTheExit) {
    const Solve solve(Board(kBlocked, 6), {});
    ASSERT_TRUE(solve.found);
    const auto end = play(Board(kBlocked, 6), solve.actions);
    ASSERT_TRUE(end);
    EXPECT_TRUE(end->isGoal());
    EXPECT_EQ(solve.actions.back().letter, 'X');
}

TEST(EscapeSolver, NoAnswerWhenTheKeyIsWalledIn) {
    // Row 3 is full, so the block in the key's way can move neither down nor up.
    const std::string walled =
        "--a---"
        "--a---"
        "XXa---"
        "ggghhh"
        "------"
        "------";
    const Solve solve(Board(walled, 6), {});
    EXPECT_FALSE(solve.found);
    EXPECT_GT(solve.expanded, 0);
}

TEST(EscapeSolver, StopsWhenAskedOrAtItsLimit) {
    std::stop_source source;
    source.request_stop();
    EXPECT_FALSE(Solve(Board(kBlocked, 6), source.get_token()).found);
    EXPECT_FALSE(Solve(Board(kBlocked, 6), {}, {.boards = 1}).found);
}

TEST(EscapeSolver, BlocksSlideOnlyAlongTheirLine) {
    const std::string text =
        "------"
        "------"
        "XX----"
        "------"
        "---a--"
        "-bb---";
    std::vector<std::string> moves;
    for (const auto& [board, action] : Board(text, 6).neighbors()) {
        moves.push_back(std::string(1, action.letter) + std::to_string(action.distance));
    }
    EXPECT_THAT(moves, testing::UnorderedElementsAre("X1", "X2", "X3", "X4", "b-1", "b1", "b2", "b3"))
        << "a block of one cell never moves, and the bar moves only sideways";
}

TEST(EscapeSolver, TheEstimateCountsTheCellsOfTheExitRowThatOthersHold) {
    EXPECT_EQ(Board(kBlocked, 6).priority(), 2);
    EXPECT_EQ(Board("------------a-XX-b------------------", 6).priority(), 2) << "left of the key as well";
    EXPECT_EQ(Board("----------------XX------------------", 6).priority(), 0);
    EXPECT_TRUE(Board("----------------XX------------------", 6).isGoal());
}

}  // namespace
}  // namespace sliding
