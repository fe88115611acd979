/*
 * Plays both region games through the running app: painting regions around clues, and drawing
 * straight arms from numbers. A test opens a level by mode, package and index, often after putting
 * a small known record in its place, then strokes cells with a simulated finger and reads the
 * result from the layer's rules object, its marks, the coins or the labels. Solving a board leads
 * on to GameOverLayer, so checks on an unfinished board have to come before the last stroke. Other
 * tests cover lessons, hints that outlive a replay, themes, and the layout of notes and help.
 */
#include <set>

#include <gmock/gmock.h>

#include "base/ColorDistance.h"
#include "core/data/LevelRecords.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/text/Localization.h"
#include "core/theme/Theme.h"
#include "drive/driver/screens/Screens.h"
#include "engine/graphics/Label.h"
#include "engine/scene/Notifications.h"
#include "frame/skin/SkinRows.h"
#include "games/regions/ShikakuLayer.h"
#include "games/regions/ShikakuLayer_Logic.h"
#include "games/regions/view/PaintBoardView.h"
#include "support/game/ChangedLevel.h"
#include "support/game/GameTest.h"
#include "support/game/PlayerSteps.h"

namespace {

using regions::ChainLevel;
using regions::kWhite;

// The spots below give mode, package and index, in that order. Mode 0 is painting; mode 1 with
// package 0 is drawing arms.
constexpr std::string_view kGame = "SHIKAKU";

// Two rows of three: a 3 at cell 0 owns the bottom row, a 3 at cell 5 the top row.
constexpr LevelSpot kRows{0, 1, 1};
// The columns are the id, the size, the clue cells, the clues and the answer, one region per bar.
// Row 0 is at the bottom, so cell 3 lies above cell 0.
const ShikakuData kRowsLevel{51, "3^2", "0^5", "3^3", "0^1^2|3^4^5"};
// A 3 at 0 goes up, a 3 at 2 goes up, a 3 at 4 takes 1 and 7.
constexpr LevelSpot kSmallChains{1, 0, 61};
const ShikakuData_Logic kSmallChainsLevel{61, "3^3", "3^3^3", "0^2^4", "0^3^6|2^5^8|4^1|4^7"};

// The layers are looked up again on each call, so the helpers still find the right one after a
// level has been reopened. Asking for the wrong game throws std::bad_cast, which fails the test.
class Regions : public GameTest {
protected:
    template <class Record>
    void openChanged(std::string_view file, const Record& record, LevelSpot spot) {
        // The home screen comes first and the record is replaced before the level opens, so that
        // opening reads the changed one.
        ASSERT_TRUE(game().home());
        m_changed.emplace_back(std::make_unique<ChangedLevel>(file, record));
        openLevel(game(), kGame, spot);
    }

    ShikakuLayer& painting() { return dynamic_cast<ShikakuLayer&>(*game().puzzle()); }
    ShikakuLayer_Logic& chains() { return dynamic_cast<ShikakuLayer_Logic&>(*game().puzzle()); }
    int colourOf(int cell) { return painting().painting().colourOf(cell); }

    /// A finger over the cells, in order.
    void stroke(const std::vector<int>& cells) {
        // Cells are turned into points through the layer's own whereIs, so a stroke follows the
        // board wherever the layout puts it. One cell makes a tap, which means something else to
        // the game than a drag.
        std::vector<Vec2> points;
        for (const int cell : cells) points.push_back(*game().puzzle()->whereIs(fmt::format("cell/{}", cell)));
        if (points.size() == 1) return game().tap(points.front());
        game().drag(points);
    }

private:
    // Kept in the fixture because a test may replay or continue the level after opening it. As
    // members of the derived class they are destroyed before the GameTest base.
    std::vector<std::unique_ptr<ChangedLevel>> m_changed;
};

TEST_F(Regions, EachLessonTakesAnyStrokeOnTheWayToAnAnswerAndEndsOnTheResult) {
    // This lesson's board is four cells wide, so 2, 6 is a stroke straight up. Cells 13 and 14
    // belong to the second region, cells 2 and 6 to the first.
    openLevel(game(), kGame, {0, 0, 4});
    stroke({13, 14});
    EXPECT_EQ(colourOf(14), colourOf(13)) << "the second region before the first";
    EXPECT_EQ(painting().showHint(), IGameBase::kHintRefused);
    // The count is taken before the bad stroke, so that the check below sees a refusal made by
    // this stroke and not an earlier one.
    const int refused = timesRefused(game());
    stroke({2, 6, 7, 3, 7, 11, 15, 14});
    EXPECT_EQ(colourOf(6), kWhite) << "a region over its number goes back as it was";
    EXPECT_EQ(colourOf(14), colourOf(13));
    EXPECT_TRUE(lessonShowsItsMoveAgain(game(), refused, *painting().whereIs("cell/2")));
    stroke({2, 6});
    EXPECT_EQ(colourOf(6), 0);
    ASSERT_TRUE(game().solve() && game().waitFor("GameOverLayer"));

    for (const int index : {0, 1}) {
        openLevel(game(), kGame, {1, 0, index});
        if (index == 0) {
            // An arm lists its number first and then the cells it covers. Looking for a cell that
            // is no number gives a tap from which no arm can start, a sure miss.
            const ChainLevel& level = chains().chains().level();
            const auto plain =
                std::ranges::find_if(level.answer.back(), [&](int cell) { return !level.isNumber(cell); });
            ASSERT_NE(plain, level.answer.back().end());
            int refused = timesRefused(game());
            stroke({*plain});
            EXPECT_TRUE(lessonShowsItsMoveAgain(game(), refused,
                                                *chains().whereIs(fmt::format("cell/{}", level.answer[0][0]))));
            // Not the arm that the hand shows, but one of the answer's all the same.
            refused = timesRefused(game());
            stroke(level.answer.back());
            // A moment for the layer to react, so that a refusal which came late would still be
            // counted.
            game().wait(0.3f);
            EXPECT_EQ(timesRefused(game()), refused);
            EXPECT_EQ(chains().chains().beforeOf(level.answer.back()[1]), level.answer.back()[0]);
        }
        if (index == 1) {
            EXPECT_EQ(chains().chains().countOf(0), 4) << "the pull-back lesson starts with an arm drawn";
        }
        // Hints are refused in lessons of both games; solve() then finishes from wherever the
        // strokes left the board.
        EXPECT_EQ(chains().showHint(), IGameBase::kHintRefused);
        ASSERT_TRUE(game().solve() && game().waitFor("GameOverLayer"));
    }
    openLevel(game(), kGame, {0, 0, 0});
    ASSERT_TRUE(game().solve() && game().waitFor("GameOverLayer"));
}

TEST_F(Regions, SkipFreesTheBoard) {
    for (const LevelSpot spot : {LevelSpot{0, 0, 4}, LevelSpot{1, 0, 0}}) {
        openLevel(game(), kGame, spot);
        ASSERT_TRUE(skipLesson(game()));
        EXPECT_FALSE(game().shows("TutorialHand"));
        if (spot.mode == 0) {
            stroke({13, 14});
            EXPECT_EQ(colourOf(14), 1) << "any region may be painted first";
        } else {
            // The last arm is the one furthest from the order of the answer, so its being taken
            // shows that no order is forced any more. The owner is the index of a number, hence
            // the look-up through numberOfCell.
            const std::vector<int>& last = chains().chains().level().answer.back();
            stroke(last);
            EXPECT_EQ(chains().chains().ownerOf(last.back()), chains().chains().level().numberOfCell[last.front()]);
        }
        ASSERT_TRUE(game().solve());
    }
}

TEST_F(Regions, ADragPaintsEveryPlainCellItEntersAndATapErases) {
    openChanged("data/ShikakuData.csv", kRowsLevel, kRows);
    stroke({1, 2});
    EXPECT_EQ(colourOf(2), kWhite) << "a drag from a white cell paints nothing";
    // Starts on clue 0 and paints 3, 4 and 2 in its colour; 5 is the other clue and is passed over
    // unchanged.
    stroke({0, 3, 4, 5, 2});
    EXPECT_EQ(colourOf(4), 0);
    EXPECT_EQ(colourOf(5), 1) << "a clue keeps its colour";
    EXPECT_EQ(colourOf(2), 0);
    stroke({2});
    EXPECT_EQ(colourOf(2), kWhite);
    // A tap erases painted cells only; the clue's own cell keeps its colour.
    stroke({0});
    EXPECT_EQ(colourOf(0), 0);
    // Colour 0 now has the cells 0, 1, 2, 3 and 4, five instead of three, and colour 1 has only
    // its clue. The next stroke takes 3 and 4 over, which puts both clues right at once and ends
    // the level.
    stroke({0, 1, 2});
    EXPECT_EQ(painting().marksShown("fit"), 0) << "cell 4 still has the bottom colour";
    stroke({5, 4, 3});
    EXPECT_EQ(painting().marksShown("fit"), 2);
    EXPECT_TRUE(game().waitFor("GameOverLayer"));
}

TEST_F(Regions, ASmallBoardFillsItsPictureOnTheLevelCompleteCard) {
    openChanged("data/ShikakuData.csv", kRowsLevel, kRows);
    // Cells 0 and 5 are opposite corners of the board, so an area that holds both middles reaches
    // across it.
    const Rect area = painting().pictureArea();
    const Vec2 first = *painting().whereIs("cell/0"), last = *painting().whereIs("cell/5");
    EXPECT_TRUE(area.contains(first) && area.contains(last));
    // Three cells across: the board, not the free square around it, sets the scale of the picture.
    EXPECT_GT((last.x - first.x) / std::max(area.width, area.height), 0.4f);
}

TEST_F(Regions, EveryFamilyOfClueShowsItsMarkOnARealLevel) {
    // Gathered over both levels, since it takes the two together to show all nine families.
    std::set<regions::Family> families;
    for (const int index : {36, 18}) {
        openLevel(game(), kGame, {0, 4, index});
        const regions::PaintLevel& level = painting().painting().level();
        for (const regions::Clue& clue : level.clues) families.insert(regions::clueKindOf(clue.id)->family);
        EXPECT_LT(painting().marksShown("fit"), std::ssize(level.clues)) << "a clue of 1 holds from the start";
        ASSERT_TRUE(game().solve());
        EXPECT_EQ(painting().marksShown("fit"), std::ssize(level.clues));
    }
    EXPECT_EQ(families.size(), 9u);
}

TEST_F(Regions, EveryClueHoldingWithAWhiteCellLeftShowsTheWarning) {
    openChanged("data/ShikakuData.csv", ShikakuData{51, "3^2", "0", "10", "0^1^2^3^4^5"}, kRows);
    // Paints a square of two by two, which satisfies the one clue but leaves 2 and 5 white. The
    // next stroke adds them, and since the full board of three by two satisfies the clue too, the
    // warning goes and the level ends.
    stroke({0, 1, 4, 3});
    EXPECT_EQ(painting().marksShown("unfilled"), 1);
    stroke({0, 1, 2, 5});
    EXPECT_EQ(painting().marksShown("unfilled"), 0);
    EXPECT_TRUE(game().waitFor("GameOverLayer"));
}

TEST_F(Regions, AHintIsPaidOnceLockedAndStillLockedAfterContinuing) {
    openChanged("data/ShikakuData.csv", kRowsLevel, kRows);
    // Cell 3 gets the bottom colour although it belongs to the top region, so the hint is bought
    // on a board that already has a mistake.
    stroke({0, 3});
    const int coins = game().coins();
    ASSERT_TRUE(game().tap("hit/1"));
    EXPECT_LT(game().coins(), coins);
    const std::vector<int> hinted = painting().painting().hints();
    ASSERT_EQ(hinted.size(), 1u);
    // The game chooses which region to show, so the rest is worked out from its choice: for region
    // 0 the cell tried is 1 and the finger starts at clue 5, for region 1 it is 4 and clue 0.
    const int region = hinted.front();
    const int other = 1 - region;
    const int plain = region == 0 ? 1 : 4;
    EXPECT_EQ(painting().marksShown("hint"), 2);
    stroke({other == 0 ? 0 : 5, plain});
    EXPECT_EQ(colourOf(plain), region) << "a hinted cell takes no other colour";

    // Read after the purchase: the replay has to bring the hint back without charging for it
    // again.
    const int paid = game().coins();
    ASSERT_TRUE(game().ready() && game().tap("replay/1"));
    EXPECT_EQ(painting().painting().hints(), hinted);
    EXPECT_EQ(painting().marksShown("hint"), 2);
    EXPECT_EQ(game().coins(), paid);

    continueLevel(game(), kGame, kRows);
    EXPECT_EQ(painting().painting().hints(), hinted);
    EXPECT_TRUE(painting().painting().isHinted(plain));
    EXPECT_EQ(painting().marksShown("hint"), 2);
}

TEST_F(Regions, AHintBoughtOnTheFirstLevelsOfAnExtensionPackageOutlivesAReplay) {
    ASSERT_TRUE(game().home());
    // The first levels of a package share their ids with the classic lessons.
    for (const LevelSpot spot : {LevelSpot{1, 2, 0}, LevelSpot{1, 2, 4}, LevelSpot{1, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << spot.package << "/" << spot.index);
        openLevel(game(), kGame, spot);
        EXPECT_FALSE(painting().isInTutorial());
        ASSERT_TRUE(game().tap("hit/1"));
        const std::vector<int> hinted = painting().painting().hints();
        ASSERT_EQ(hinted.size(), 1u);
        // The coins after paying are the mark to compare with, so a replay that charged again or
        // paid back would show.
        const int paid = game().coins();
        ASSERT_TRUE(game().ready() && game().tap("replay/1"));
        EXPECT_EQ(painting().painting().hints(), hinted);
        EXPECT_EQ(game().coins(), paid);
    }
}

TEST_F(Regions, ArmsAreDrawnCutAndPulledBackByTheFinger) {
    openChanged("data/ShikakuData_Logic.csv", kSmallChainsLevel, kSmallChains);
    // Belongs to the layer open now. After continueLevel the test asks chains() again and does not
    // use this reference.
    const regions::Chains& board = chains().chains();
    stroke({0, 1});
    EXPECT_EQ(board.ownerOf(1), 0);
    stroke({4, 1});
    EXPECT_EQ(board.ownerOf(1), 2) << "the 3 at 4 cuts the arm of the 3 at 0";
    // The count includes the number's own cell, so 1 means that no arm is left.
    EXPECT_EQ(board.countOf(0), 1);
    // Goes up over 3 and 6 and then back to 3 without lifting, so cell 6 is given up and 3 stays.
    stroke({0, 3, 6, 3});
    EXPECT_EQ(board.ownerOf(6), -1) << "going back along an arm takes it back";
    EXPECT_EQ(board.ownerOf(3), 0);

    const int coins = game().coins();
    ASSERT_TRUE(game().tap("hit/1"));
    EXPECT_LT(game().coins(), coins);
    EXPECT_EQ(chains().marksShown("hint"), 1);
    continueLevel(game(), kGame, kSmallChains);
    EXPECT_EQ(chains().marksShown("hint"), 1);
    ASSERT_TRUE(game().solve() && game().waitFor("GameOverLayer"));
}

TEST_F(Regions, InEveryThemeARegionStandsOutFromTheBareCellsAndACoveredCellFromABareOne) {
    // Plainly apart, if less than two pieces side by side must be.
    constexpr float kApart = 15;
    for (int theme = 0; theme < kThemeCount; ++theme) {
        game().useTheme(theme);
        // Read after the theme is set, because the skin colours depend on it. The clue palette is
        // one fixed list and has to work against each theme's bare cell.
        const Color bare = frame::skinColor("shikakuBg1");
        for (const Color clue : regions::kCluePalette) {
            EXPECT_GE(colors::deltaE(clue, bare), kApart)
                << "theme " << theme << " clue " << int(clue.r) << "," << int(clue.g) << "," << int(clue.b);
        }
        // A covered cell also has its number's arm across it.
        EXPECT_GE(colors::deltaE(frame::skinColor("shikakuBg2"), bare), kApart * 2 / 3) << "theme " << theme;
    }
}

TEST_F(Regions, TheFirstLevelMetWithAShapesPictureSaysWhatItAsks) {
    // Regular A-1 comes after Novice A and B, which hold numbers and rectangles only; Giant opens by itself.
    const std::pair<LevelSpot, bool> cases[] = {
        {{0, 1, 0}, true}, {{1, 1, 0}, true}, {{0, 1, 1}, false}, {{0, 5, 3}, false}, {{0, 2, 0}, false}};
    for (const auto& [spot, tells] : cases) {
        openLevel(game(), kGame, spot);
        const auto* line = game().find<engine::Label>("title");
        // A label that does not exist counts as not telling, the same as one that is hidden or has
        // another text.
        EXPECT_EQ(line && line->isShown() && line->text() == game_ui::localized("shi_tip_shape"), tells)
            << spot.mode << " " << spot.package << " " << spot.index;
        EXPECT_FALSE(game().shows("TutorialHand") && game().find("TutorialHand")->isShown()) << "no hand for it";
    }
}

TEST_F(Regions, TheShapeNoteBesideThePresentsKeepsClearOfTheLevelsNameAndTheBoard) {
    ASSERT_TRUE(game().home());
    // Puts the presents on offer before the level opens, so that the note has to share its space
    // with them.
    drive::offerPacks();
    for (const LevelSpot spot : {LevelSpot{1, 1, 0}, LevelSpot{0, 1, 0}}) {
        openLevel(game(), kGame, spot);
        game().wait(1);
        const auto* note = game().find<engine::Label>("title");
        const auto* name = game().find<engine::Label>("level");
        // Makes sure that the things the note must keep clear of are really there; without them
        // the checks below would prove little.
        ASSERT_TRUE(note && name && game().shows("InGameLayer/timePlate"));
        ASSERT_EQ(note->text(), game_ui::localized("shi_tip_shape"));
        // Measures the letters and not the label's node, in world coordinates, since the note, the
        // name and the board each have a space of their own.
        const Rect words = note->worldTransform().apply(note->textBounds());
        const std::string where = fmt::format("{} {}", spot.package, spot.index);
        EXPECT_FALSE(words.intersects(name->worldTransform().apply(name->textBounds()))) << where;
        EXPECT_FALSE(words.intersects(painting().worldTransform().apply(painting().pictureArea()))) << where;
        // A note could also keep clear by shrinking, so its size has a lower limit.
        EXPECT_GE(note->shownFontSize(), 30) << where;
    }
}

TEST_F(Regions, AChangeOfThemeMovesNothing) {
    for (const LevelSpot spot : {LevelSpot{0, 1, 20}, LevelSpot{1, 0, 60}}) {
        openLevel(game(), kGame, spot);
        stroke({0});
        const std::string position = game().puzzle()->positionText();
        const Vec2 corner = *game().puzzle()->whereIs("cell/0");
        // The index is set and the skin loaded before the notice goes out, so that whoever
        // repaints on hearing it finds the new colours in place.
        game_ui::globalData().setThemeIndex(static_cast<int>(Theme::Dark));
        game_ui::globalData().LoadMapSkinDef();
        engine::notify(msg::kThemeChange);
        EXPECT_EQ(game().puzzle()->positionText(), position);
        EXPECT_EQ(*game().puzzle()->whereIs("cell/0"), corner);
        ASSERT_TRUE(game().solve());
        // The global data outlives the level, so the theme is put back for the next spot to open
        // in.
        game_ui::globalData().setThemeIndex(static_cast<int>(Theme::Normal));
        game_ui::globalData().LoadMapSkinDef();
    }
}

TEST_F(Regions, TheChainsHelpShowsTwoSmallBoardsWithTheirCaptionsClearOfTheLine) {
    ASSERT_TRUE(game().open("regions-help-chains"));
    const auto boxOf = [&](std::string_view name) {
        const engine::Node* node = game().find(fmt::format("HelpLayer/root/1/{}", name));
        // A missing node gives an empty box. That would pass the check for overlap, so the width
        // of each picture is tested as well.
        return node ? node->worldBounds() : Rect{};
    };
    const Rect line = boxOf("text");
    const Rect pictures[] = {boxOf("right"), boxOf("wrong")};
    const Rect captions[] = {boxOf("rightText"), boxOf("wrongText")};
    EXPECT_FALSE(pictures[0].intersects(pictures[1]));
    for (int side = 0; side < 2; ++side) {
        EXPECT_GT(pictures[side].width, 0);
        // With y growing upward, a box lies under another when its top is below the other's y, its
        // lower edge.
        EXPECT_LT(pictures[side].top(), line.y) << "under the line";
        EXPECT_LT(captions[side].top(), pictures[side].y) << "each caption under its picture";
        EXPECT_LT(std::abs(captions[side].center().x - pictures[side].center().x), 1);
    }
    EXPECT_EQ(game().text("HelpLayer/root/1/wrongText"), "An arm never turns a corner.");
}

}  // namespace
