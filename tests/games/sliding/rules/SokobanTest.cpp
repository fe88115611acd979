/*
 * Pins the rules of the sokoban board: which rows parse, what a move does and reports, how undo
 * walks back, and how a position is written as map text and resume text. The tests share one small
 * room and vary its boxes, goals and hero. Cells count from the bottom left as row * 6 + column,
 * so Up adds 6 and Right adds 1.
 */
#include <gmock/gmock.h>

#include "games/sliding/rules/Sokoban.h"

namespace sliding {
namespace {

using testing::HasSubstr;

// A 6 by 5 grid with a ring of no floor round it. Rows from the bottom:
//   row 3:  # . . . . #      cells 19 20 21 22
//   row 2:  # . . . . #      cells 13 14 15 16
//   row 1:  # . . . . #      cells  7  8  9 10
constexpr std::string_view kCells = "0^0^0^0^0^0^0^1^1^1^1^0^0^1^1^1^1^0^0^1^1^1^1^0^0^0^0^0^0^0";

SokobanRow rowOf(std::string_view boxes, std::string_view goals, int hero, std::string_view solution = "r") {
    return {"6^5", kCells, boxes, goals, hero, solution};
}

// By default the hero at 7, the box at 8 and the goal at 9 stand in a line, so a single push to
// the right solves the room.
Sokoban play(std::string_view boxes = "8", std::string_view goals = "9", int hero = 7) {
    return Sokoban(*SokobanLevel::parse(rowOf(boxes, goals, hero)));
}

TEST(SokobanLevel, ABadRowIsRefusedWithItsReason) {
    const std::pair<SokobanRow, const char*> cases[] = {
        {{"6", kCells, "8", "9", 7, "r"}, "not columns^rows"},
        {{"6^4", kCells, "8", "9", 7, "r"}, "30 cells for a grid of 24"},
        {{"6^5", "0^0^0^0^0^0^0^1^1^1^1^0^0^1^1^1^1^0^0^1^1^1^2^0^0^0^0^0^0^0", "8", "9", 7, "r"}, "of kind 2"},
        {{"6^5", "1^0^0^0^0^0^0^1^1^1^1^0^0^1^1^1^1^0^0^1^1^1^1^0^0^0^0^0^0^0", "8", "9", 7, "r"}, "on the edge"},
        {rowOf("8", "9^10", 7), "1 boxes for 2 goals"},
        {rowOf("0", "9", 7), "box 0 is not on the floor"},
        {rowOf("8", "9", 0), "hero is not on the floor"},
        {rowOf("7", "9", 7), "two pieces"},
        {rowOf("8^8", "9^10", 7), "two pieces"},
        {rowOf("8", "40", 7), "off the grid"},
        {rowOf("8", "9", 7, "rx"), "the letter 'x'"},
        {rowOf("8", "9", 7, "R"), "the letter 'R'"},
        {rowOf("", "", 7), "no box"},
    };
    for (const auto& [row, reason] : cases) EXPECT_THAT(SokobanLevel::parse(row).error(), HasSubstr(reason)) << reason;

    // Floor beside the ring, in the middle of each edge: bottom, left, right and top.
    for (const int edge : {2, 12, 17, 27}) {
        std::string cells(kCells);
        // Every cell is one digit followed by '^', so the digit of cell n sits at index 2n: cell
        // 12 is at 24.
        cells[2 * edge] = '1';
        const SokobanRow row{"6^5", cells, "8", "9", 7, "r"};
        EXPECT_THAT(SokobanLevel::parse(row).error(), HasSubstr("on the edge")) << edge;
    }
}

TEST(SokobanLevel, APieceWalledAwayFromTheHeroIsRefused) {
    // Column 3 of no floor cuts the room in two.
    const std::string_view cells = "0^0^0^0^0^0^0^1^1^0^1^0^0^1^1^0^1^0^0^1^1^0^1^0^0^0^0^0^0^0";
    EXPECT_THAT(SokobanLevel::parse({"6^5", cells, "10", "8", 7, ""}).error(), HasSubstr("cannot be reached"));
    EXPECT_THAT(SokobanLevel::parse({"6^5", cells, "8", "16", 7, ""}).error(), HasSubstr("cannot be reached"));
    // Box 8 and goal 13 are both on the hero's side, so the row is taken although the room is
    // still cut in two.
    const auto level = SokobanLevel::parse({"6^5", cells, "8", "13", 7, ""});
    ASSERT_TRUE(level) << level.error();
    EXPECT_FALSE(level->isFloor(10)) << "floor the hero cannot reach is dropped";
}

TEST(Sokoban, StepsPushesAndIsSolvedWhenEveryBoxIsOnAGoal) {
    Sokoban game = play();
    // Cell 6, left of the hero, belongs to the ring without floor.
    EXPECT_EQ(game.move(Direction::Left), MoveKind::Blocked);
    EXPECT_EQ(game.move(Direction::Up), MoveKind::Step);
    EXPECT_EQ(game.hero(), 13);
    EXPECT_EQ(game.move(Direction::Down), MoveKind::Step);
    EXPECT_EQ(game.move(Direction::Right), MoveKind::Push);
    EXPECT_EQ(game.lastPushedBox(), 0);
    EXPECT_EQ(game.boxes()[0], 9);
    EXPECT_EQ(game.hero(), 8);
    EXPECT_TRUE(game.solved());
}

TEST(Sokoban, APushIsBlockedByAWallOrAnotherBox) {
    Sokoban wall = play("9", "8", 8);
    EXPECT_EQ(wall.move(Direction::Right), MoveKind::Push);
    // The first push left the box on 10 and the hero on 9; the next would need cell 11, which is
    // no floor.
    EXPECT_EQ(wall.move(Direction::Right), MoveKind::CrateStuck);
    EXPECT_EQ(wall.boxes()[0], 10);

    Sokoban two = play("8^9", "14^15", 7);
    // A push moves one box only: the cell behind box 8 is held by box 9, so neither the boxes nor
    // the hero move.
    EXPECT_EQ(two.move(Direction::Right), MoveKind::CrateStuck);
    EXPECT_EQ(two.hero(), 7);
    EXPECT_FALSE(two.canUndo()) << "a refused move leaves nothing to take back";
}

TEST(Sokoban, UndoTakesBackAPushWithItsBoxAndAStepAlone) {
    Sokoban game = play();
    game.move(Direction::Up);
    game.move(Direction::Down);
    game.move(Direction::Right);
    // The undos run backwards through push, down and up. The first must return both the box from 9
    // to 8 and the hero from 8 to 7, while the other two leave the box alone.
    ASSERT_TRUE(game.undo());
    EXPECT_EQ(game.hero(), 7);
    EXPECT_EQ(game.boxes()[0], 8);
    ASSERT_TRUE(game.undo());
    EXPECT_EQ(game.hero(), 13);
    EXPECT_EQ(game.boxes()[0], 8);
    ASSERT_TRUE(game.undo());
    EXPECT_TRUE(game.atStart());
    EXPECT_FALSE(game.undo());
}

TEST(Sokoban, TheMapTextPutsTheTopRowFirstAndMarksTheHeroOnAGoal) {
    Sokoban game = play("14", "7", 8);
    game.move(Direction::Left);
    EXPECT_EQ(game.mapText(),
              "######\n"
              "#    #\n"
              "# $  #\n"
              "#+   #\n"
              "######\n"
              "\n");
    // Hero cell 7 is row 1 from the bottom, and in a grid of five rows that is row 3 from the top.
    EXPECT_EQ(game.heroRowFromTop(), 3);
}

TEST(Sokoban, TheResumeTextComesBackWhole) {
    Sokoban game = play("8^16", "9^22", 7);
    game.move(Direction::Up);
    const std::string text = game.resumeText(12);
    // After the level number come the hero and then the boxes, row before column: 13 is 2,1, box 8
    // is 1,2 and box 16 is 2,4. The moves made are not in the text, so a restored game has nothing
    // to undo.
    EXPECT_EQ(text, "12^2^1^1^2^2^4");
    Sokoban other = play("8^16", "9^22", 7);
    ASSERT_TRUE(other.restore(text, 12));
    EXPECT_EQ(other.hero(), game.hero());
    EXPECT_EQ(other.boxes(), game.boxes());
    EXPECT_FALSE(other.canUndo());
}

TEST(Sokoban, ABadResumeTextChangesNothing) {
    // Row and column need a range check of their own: 1^9 would come to 1 * 6 + 9 = 15, a floor
    // cell, if only the resulting cell were looked at.
    const char* cases[] = {
        "11^1^1^1^2^2^4",  // another level
        "12^1^1^1^2",      // a box short
        "12^1^1^1^2^2^x",  // not a number
        "12^0^0^1^2^2^4",  // hero off the floor
        "12^1^2^1^2^2^4",  // hero on a box
        "12^1^1^2^4^2^4",  // two boxes on a cell
        "12^1^1^1^9^2^4",  // off the grid
        "12^1^1^1^3^3^4",  // every box on a goal
        "1",
    };
    for (const char* text : cases) {
        Sokoban game = play("8^16", "9^22", 7);
        EXPECT_FALSE(game.restore(text, 12)) << text;
        EXPECT_TRUE(game.atStart()) << text;
    }
}

}  // namespace
}  // namespace sliding
