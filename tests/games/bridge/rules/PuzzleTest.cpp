/*
 * Plays the rules of the bridge puzzle on the small boards of Boards.h, without a screen. A test
 * parses a level, builds a Puzzle on it and finds its lines by the cells of their two islands,
 * since line numbers follow the order of the islands. The tests then lay or take bridges and read
 * back counts, states, drag previews, hints and the saved text. The last test turns levels into
 * lessons and needs no Puzzle. The level is kept in a local that outlives the puzzles made from
 * it.
 */
#include "Boards.h"

namespace bridge {
namespace {

TEST(BridgePuzzle, AThirdBridgeTakesBothAwayAndTheIslandsFollowTheirCounts) {
    // Cell numbers are row * 5 + column with row 0 at the bottom, so 0 and 2 are the bottom
    // corners and 20 and 22 the top ones. Island 0 needs one bridge and island 2 needs two.
    const Level level = levelOf(kSquare);
    Puzzle puzzle(level);
    const int bottom = lineOf(level, 0, 2);
    EXPECT_TRUE(puzzle.add(bottom));
    EXPECT_TRUE(puzzle.add(bottom));
    // Two bridges on an island that needs one leave 1 - 2 = -1: remaining() goes below zero
    // instead of stopping there, and that is the Over state.
    EXPECT_EQ(puzzle.remaining(level.islandAt(0)), -1);
    EXPECT_EQ(puzzle.state(level.islandAt(0)), IslandState::Over);
    EXPECT_EQ(puzzle.state(level.islandAt(2)), IslandState::Complete);
    EXPECT_TRUE(puzzle.anyOver());
    EXPECT_TRUE(puzzle.add(bottom));
    EXPECT_EQ(puzzle.bridges(bottom), 0);
    EXPECT_EQ(puzzle.remaining(level.islandAt(0)), 1);
    EXPECT_FALSE(puzzle.anyOver());
    // The third add has brought the line back to none, so there is no bridge to take and the call
    // reports that nothing changed.
    EXPECT_FALSE(puzzle.takeOne(bottom));
}

TEST(BridgePuzzle, ExactIslandsInTwoGroupsAreApartAndNotSolved) {
    const Level level = levelOf(kSquare);
    Puzzle puzzle(level);
    // One bridge from 0 to 20 and two from 2 to 22 give every island its exact count (1, 1, 2, 2),
    // yet the left pair and the right pair are not joined. Counts alone must not solve the level.
    puzzle.add(lineOf(level, 0, 20));
    puzzle.add(lineOf(level, 2, 22));
    puzzle.add(lineOf(level, 2, 22));
    EXPECT_TRUE(puzzle.apart());
    EXPECT_FALSE(puzzle.solved());
    // The answer replaces what was laid: the line from 0 to 20 has no bridge in it, so a leftover
    // there would keep the level unsolved.
    puzzle.showAnswer();
    EXPECT_FALSE(puzzle.apart());
    EXPECT_TRUE(puzzle.solved());
}

TEST(BridgePuzzle, OneBridgeMoreOrLessThanTheAnswerIsNotSolved) {
    const Level level = levelOf(kSquare);
    for (int line = 0; line < std::ssize(level.lines); ++line) {
        // A fresh puzzle for each line keeps the changes from adding up; exactly one line differs
        // from the answer at a time.
        Puzzle puzzle(level);
        puzzle.showAnswer();
        ASSERT_TRUE(puzzle.solved());
        // The answer leaves the line from 0 to 20 empty, so that one gets a bridge too many, and
        // the other three lose their only bridge.
        const bool fewer = puzzle.bridges(line) > 0;
        fewer ? puzzle.takeOne(line) : puzzle.add(line);
        EXPECT_FALSE(puzzle.solved()) << (fewer ? "one bridge short on line " : "one bridge over on line ") << line;
    }
}

TEST(BridgePuzzle, ALineOffTheListIsRefusedAndChangesNothing) {
    const Level level = levelOf(kSquare);
    const int count = std::ssize(level.lines);
    Puzzle puzzle(level);
    puzzle.add(lineOf(level, 0, 2));
    // The saved text stands for the whole position, so one comparison at the end shows that no
    // refused call left a trace.
    const std::string before = puzzle.savePosition();
    // The square has four lines, 0 to 3, so this tries -1, 4 and 5: both sides of the range and
    // one further.
    for (const int line : {-1, count, count + 1}) {
        EXPECT_FALSE(puzzle.add(line)) << line;
        EXPECT_FALSE(puzzle.takeOne(line)) << line;
        EXPECT_FALSE(puzzle.clear(line)) << line;
    }
    EXPECT_EQ(puzzle.savePosition(), before);
    EXPECT_TRUE(puzzle.add(count - 1)) << "the last line is on the list";
}

TEST(BridgePuzzle, ADragReachesTheNeighbourPastItsNearEdge) {
    const Level level = levelOf(kSquare);
    const Puzzle puzzle(level);
    const Board board(level.side);
    const int corner = level.islandAt(0);
    const Vec2 centre = board.centre(0, 0);
    // The neighbour stands two columns away, so its centre is 2 * (cell + gap) from this one and
    // its near edge half a cell less. The drag has to go an eighth of a cell past that edge before
    // the neighbour counts as reached; the checks stand one unit to either side of that limit.
    const float edge = 2 * (board.cell + board.gap) - board.cell / 2;
    const float tolerance = board.cell / 8;
    const Drag shortOf = puzzle.drag(board, corner, centre + Vec2(edge + tolerance - 1, 20));
    EXPECT_EQ(shortOf.direction, Direction::None);
    EXPECT_EQ(shortOf.preview, Drag::Preview::Draw);
    // The preview keeps to the axis of the drag: the 20 units of sideways drift are dropped from
    // its end.
    EXPECT_EQ(shortOf.to, centre + Vec2(edge + tolerance - 1, 0));
    EXPECT_EQ(puzzle.drag(board, corner, centre + Vec2(edge + tolerance + 1, 20)).direction, Direction::Right);
    EXPECT_EQ(puzzle.drag(board, corner, centre + Vec2(0, 800)).direction, Direction::Up);
    // On the diagonal, and where no neighbour stands, nothing shows.
    EXPECT_EQ(puzzle.drag(board, corner, centre + Vec2(300, 300)).preview, Drag::Preview::Hide);
    // Cell 0 is in the left column, so a drag to the left has no neighbour to aim at.
    EXPECT_EQ(puzzle.drag(board, corner, centre - Vec2(300, 0)).preview, Drag::Preview::Hide);
}

TEST(BridgePuzzle, ABridgeAcrossTheWayStopsTheDragOnceTheFingerPassesItsMiddle) {
    const Level level = levelOf(kBeyond);
    Puzzle puzzle(level);
    const Board board(level.side);
    const int bottom = level.islandAt(2);
    const Vec2 centre = board.centre(0, 2);
    const float topRow = board.centre(4, 2).y;
    // This bridge runs along the top row from column 0 to column 4 and so passes over column 2,
    // two rows above the neighbour on 12.
    puzzle.add(lineOf(level, 20, 24));
    // Past the neighbour on 12 but short of the top row's bridge, the drag still reaches the neighbour.
    EXPECT_EQ(puzzle.drag(board, bottom, {centre.x, topRow - 10}).direction, Direction::Up);
    // Ten units to either side of the bridge's middle decide the case: below it the drag still
    // reaches 12, above it there is no direction, and the preview is Keep, not Hide or Draw.
    const Drag beyond = puzzle.drag(board, bottom, {centre.x, topRow + 10});
    EXPECT_EQ(beyond.direction, Direction::None);
    EXPECT_EQ(beyond.preview, Drag::Preview::Keep);
    // A bridge along the drag's own column or row never stops it.
    puzzle.add(lineOf(level, 14, 24));
    EXPECT_EQ(puzzle.drag(board, level.islandAt(12), board.centre(2, 4)).direction, Direction::Right);
}

TEST(BridgePuzzle, ABridgeThatEndsAtTheNeighbourNeverStopsTheDrag) {
    const Level level = levelOf(kSquare);
    Puzzle puzzle(level);
    const Board board(level.side);
    puzzle.add(lineOf(level, 20, 22));
    for (const int column : {0, 2}) {
        // The finger ends ten units past the top row, as far as the drag that was stopped on the
        // other board. Here the bridge from 20 to 22 ends on the very islands the two drags aim
        // for, so it does not lie across their way.
        const Drag past = puzzle.drag(board, level.islandAt(column), board.centre(4, column) + Vec2(0, 10));
        EXPECT_EQ(past.direction, Direction::Up) << "up column " << column;
    }
}

TEST(BridgePuzzle, AHintTakesAwayExtrasAndLocksThreeLinesOfTheSolution) {
    const Level level = levelOf(kSquare);
    Puzzle puzzle(level);
    const int extra = lineOf(level, 0, 20);
    // The answer has no bridge from 0 to 20, so this one is an extra that the hint has to remove.
    puzzle.add(extra);
    Random random(5);
    const auto hint = puzzle.nextHint(random);
    ASSERT_TRUE(hint);
    EXPECT_EQ(puzzle.linesOf(*hint).size(), 3u);
    EXPECT_TRUE(Puzzle::isKeptOnReplay(*hint));
    puzzle.layHint(*hint);
    EXPECT_EQ(puzzle.bridges(extra), 0);
    for (const int line : puzzle.linesOf(*hint)) {
        const int answer = level.lines[line].answer;
        EXPECT_EQ(puzzle.bridges(line), answer);
        // A line that the answer leaves empty can be part of a hint, but it is not locked; only
        // lines that carry bridges refuse add, takeOne and clear afterwards.
        EXPECT_EQ(puzzle.isHinted(line), answer != 0);
        if (answer == 0) continue;
        EXPECT_FALSE(puzzle.add(line));
        EXPECT_FALSE(puzzle.takeOne(line));
        EXPECT_FALSE(puzzle.clear(line));
    }
    // What is left is one or two lines, which a second hint sets, and that one is not laid again on a replay.
    while (!puzzle.solved()) {
        const auto last = puzzle.nextHint(random);
        ASSERT_TRUE(last);
        EXPECT_FALSE(Puzzle::isKeptOnReplay(*last));
        puzzle.layHint(*last);
    }
    // A solved board has nothing left to hint, so the result is empty.
    EXPECT_FALSE(puzzle.nextHint(random));
}

TEST(BridgePuzzle, AHintIdThatNamesNoLineChangesNothing) {
    const Level level = levelOf(kSquare);
    Puzzle puzzle(level);
    // Zero and a negative number name no line. Read in base 128, 9 * 128 + 1 holds a 9 and 5 + 5 *
    // 128 * 128 * 128 holds a 5, both beyond a board of four lines, and 1 + 128 holds the same
    // digit twice. An id with one bad part is dropped whole, so hints() stays empty.
    for (const int hint : {0, -3, 9 * 128 + 1, 1 + 128, 5 + 5 * 128 * 128 * 128}) {
        puzzle.layHint(hint);
        EXPECT_TRUE(puzzle.hints().empty()) << hint;
    }
}

TEST(BridgePuzzle, APositionResumesWithItsHintsLocked) {
    const Level level = levelOf(kSquare);
    Puzzle puzzle(level);
    puzzle.add(lineOf(level, 0, 20));
    const int hint = Puzzle::hintOf({lineOf(level, 2, 22)});
    puzzle.layHint(hint);
    const std::string saved = puzzle.savePosition();
    Puzzle resumed(level);
    ASSERT_TRUE(resumed.restorePosition(saved));
    // Saving again must give the same text, which covers the bridges and the hints together; the
    // checks below then show that the hint is a real lock and keeps its id.
    EXPECT_EQ(resumed.savePosition(), saved);
    EXPECT_TRUE(resumed.isHinted(lineOf(level, 2, 22)));
    EXPECT_EQ(resumed.hints(), std::vector<int>{hint});
}

TEST(BridgePuzzle, ADamagedPositionIsRefusedWhole) {
    const Level level = levelOf(kCrossing);
    const int upright = lineOf(level, 2, 22);
    const int across = lineOf(level, 10, 14);
    // Builds the saved counts with one number for each line, in line order. The board has six
    // lines, with the upright at 2 and the one across at 3, so counts(1, 1) gives 0^0^1^1^0^0.
    const auto counts = [&](int uprightCount, int acrossCount) {
        std::vector<int> each(level.lines.size(), 0);
        each[upright] = uprightCount;
        each[across] = acrossCount;
        std::string text;
        for (const int count : each) text += (text.empty() ? "" : "^") + std::to_string(count);
        return text;
    };
    Puzzle answer(level);
    answer.showAnswer();
    const std::string bad[] = {
        counts(1, 1),                                  // two bridges cross
        counts(3, 0),                                  // a count beyond two
        counts(0, 0) + "^0",                           // a count too many
        "1^x^0^0^0^0",                                 // not a number
        counts(0, 1) + "|" + std::to_string(upright),  // a hinted line that the answer leaves empty is fine...
        counts(0, 0) + "|" + std::to_string(across),   // ...but one away from its answer is not
        counts(0, 0) + "|",                            // a hint of no lines
        counts(0, 0) + "|99",                          // a hint of no such line
        counts(0, 0) + "|1882180^2",                   // a line number far beyond the board
        counts(0, 0) + "|-5",                          // a negative one
        answer.savePosition(),                         // solved
    };
    for (std::size_t at = 0; at < std::size(bad); ++at) {
        Puzzle puzzle(level);
        // A bridge laid beforehand shows a half-done restore: a refused text must leave it in
        // place, so everything has to be checked before anything is changed.
        puzzle.add(lineOf(level, 0, 2));
        const bool restored = static_cast<bool>(puzzle.restorePosition(bad[at]));
        // Entry 4 is the only one accepted: its hinted line is the upright, which is empty both in
        // the text and in the answer.
        EXPECT_EQ(restored, at == 4) << bad[at];
        if (!restored) {
            EXPECT_EQ(puzzle.bridges(lineOf(level, 0, 2)), 1) << "nothing changes: " << bad[at];
        }
    }
}

TEST(BridgePuzzle, TheLessonsNeedTheirShapes) {
    const Level first = levelOf({5, "6^1|16^1", "6^16", "1"});
    const auto lesson = lessonOf(0, first);
    ASSERT_TRUE(lesson);
    ASSERT_EQ(lesson->steps.size(), 1u);
    // Steps name islands by their place in the level's list, not by cell: 0 is the island on 6 and
    // 1 the one on 16.
    EXPECT_EQ(lesson->steps[0].from, 0);
    EXPECT_EQ(lesson->steps[0].to, 1);
    EXPECT_FALSE(lessonOf(0, levelOf({5, "8^1|6^1", "6^8", "1"}))) << "the second island stands left of the first";

    const Level second = levelOf({5, "5^1|7^3|17^2", "5^7|7^17", "1^2"});
    const auto taught = lessonOf(2, second);
    ASSERT_TRUE(taught);
    ASSERT_EQ(taught->laid.size(), 2u);
    EXPECT_EQ(taught->laid[0].line, 0);
    // The lesson starts with two bridges on the line from 5 to 7, where the answer has one, so it
    // opens on a board with one bridge too many.
    EXPECT_EQ(taught->laid[0].bridges, 2);
    EXPECT_EQ(taught->steps[0].kind, LessonStep::Kind::Tap);
    EXPECT_EQ(taught->steps[1].from, 1);
    EXPECT_FALSE(lessonOf(2, levelOf({5, "5^2|7^1|15^1", "5^7|5^15", "1^1"})))
        << "the first island's first line goes up";
    // The same level suits lesson 2 but not lesson 1, so the lesson's number decides which shape
    // is required.
    EXPECT_FALSE(lessonOf(1, second));
}

}  // namespace
}  // namespace bridge
