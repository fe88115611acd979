/*
 * Drafts track boards from fixed seeds and checks that prove accepts them, that findSlides needs
 * the expected number of slides, and that a board keeps its identity when it is turned. Rows
 * become levels through the local levelOf; turned goes the other way and writes a level back as a
 * row, so a turned board is parsed like any other.
 */
#include <gmock/gmock.h>

#include "base/NumberList.h"
#include "games/unroll/rules/Puzzle.h"
#include "levels/unroll/UnrollFamily.h"

namespace levels::tracks {
namespace {

using namespace unroll;

Level levelOf(const Row& row) {
    // The name is qualified because a plain levelOf would also find this helper.
    auto level = tracks::levelOf(row);
    EXPECT_TRUE(level) << level.error();
    return *level;
}

/// The same board turned a quarter turn anticlockwise: column c of row r goes to column N-1-r of row c.
Row turned(const Level& level) {
    const int n = level.side;
    // On a side of 4, cell 1 (column 1, row 0) goes to row 1, column 3, which is 1 * 4 + 3 = 7.
    const auto turn = [n](int cell) { return (cell % n) * n + (n - 1 - cell / n); };
    const auto kindTurned = [](int kind) {
        // The picture turns along with its cell: up becomes left and left becomes down, so an
        // up-left bend becomes a down-left one. Kinds without a case here stay as they are.
        switch (kind) {
            case kind::kUpDown: return kind::kLeftRight;
            case kind::kLeftRight: return kind::kUpDown;
            case kind::kUpLeft: return kind::kDownLeft;
            case kind::kUpRight: return kind::kUpLeft;
            case kind::kDownRight: return kind::kUpRight;
            case kind::kDownLeft: return kind::kDownRight;
            case kind::kCapRight: return kind::kCapUp;
            case kind::kCapUp: return kind::kCapLeft;
            case kind::kCapLeft: return kind::kCapDown;
            case kind::kCapDown: return kind::kCapRight;
            default: return kind;
        }
    };
    std::vector<int> kinds(level.cellCount());
    // Both parts are needed: the kind moves to its new cell and is itself turned.
    for (int cell = 0; cell < level.cellCount(); ++cell) kinds[turn(cell)] = kindTurned(level.kinds[cell]);
    const auto cells = [&](const std::vector<int>& list) {
        std::vector<int> numbers;
        // A row counts the cells of its track and its fixed tiles from 1, while Level counts from
        // 0. The kinds are listed by position and need no such shift.
        for (const int cell : list) numbers.push_back(turn(cell) + 1);
        return joinNumbers(numbers);
    };
    return {std::to_string(n), cells(level.track), cells(level.fixedCells), joinNumbers(kinds)};
}

TEST(UnrollLevels, TheLessonIsWonByItsTwoSlides) {
    Random random(3);
    const Level lesson = levelOf(*lessonDraft()(random));
    EXPECT_TRUE(prove(lesson, true));
    EXPECT_EQ(findSlides(Puzzle(lesson))->size(), 2u);
}

TEST(UnrollLevels, AHardDraftIsProvenAndNeedsItsLeastSlides) {
    const Recipe recipe{6, {11, 18}, {2, 3}, {2, 4}, {40, 100}, 10};
    Random random(11);
    std::optional<Row> row;
    // A try may give no row, and the next one goes on with the same random sequence.
    for (int attempt = 0; attempt < 20 && !row; ++attempt) row = draftOf(recipe)(random);
    ASSERT_TRUE(row);
    const Level level = levelOf(*row);
    const Status proven = prove(level, false);
    EXPECT_TRUE(proven) << proven.error();
    EXPECT_GE(findSlides(Puzzle(level))->size(), 10u);
    EXPECT_FALSE(prove(level, true)) << "a board of 6 is no lesson";
}

TEST(UnrollLevels, ATurnedBoardIsACopy) {
    Random random(5);
    std::optional<Row> row;
    for (int attempt = 0; attempt < 20 && !row; ++attempt)
        row = draftOf({5, {8, 12}, {2, 2}, {1, 2}, {16, 40}, 6})(random);
    ASSERT_TRUE(row);
    const Level level = levelOf(*row);
    const Level copy = levelOf(turned(level));
    EXPECT_EQ(identityOf(copy), identityOf(level));
    const Level other = levelOf({"5", "1^2^3", "", "71^2^73^99^0^0^0^0^0^0^0^0^0^0^0^0^0^0^0^0^0^0^0^0^0"});
    // Turning the copy once more gives a half turn, which must keep the identity too, while the
    // unrelated board shows that identities do differ.
    EXPECT_EQ(identityOf(levelOf(turned(copy))), identityOf(level));
    EXPECT_NE(identityOf(other), identityOf(level));
}

}  // namespace
}  // namespace levels::tracks
