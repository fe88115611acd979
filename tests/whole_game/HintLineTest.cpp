/*
 * For each language and each listed level, starts the game afresh, opens the level, applies a
 * hint, and compares the box of the title's words with the boxes of three offers. An overlap is
 * reported with the game and language it happened in.
 */
#include <fmt/core.h>

#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "core/text/Language.h"
#include "drive/driver/screens/Screens.h"
#include "engine/graphics/Label.h"
#include "frame/IGameBase.h"
#include "support/game/GameTest.h"

namespace {

struct HintedLevel {
    const char* game;
    int package;
    int index;
};

using HintLine = GameTest;

TEST_F(HintLine, ALessonLineThatAHintBringsBackKeepsClearOfTheOffersInEveryLanguage) {
    // The two games whose hint guides like a lesson, with its line above the board.
    constexpr HintedLevel kLevels[] = {{"ROPE", 1, 30}, {"VEDIRIZ", 3, 12}};
    for (int language = 1; language <= kLanguageCount; ++language) {
        for (const HintedLevel& level : kLevels) {
            const std::string where = fmt::format("{} in language {}", level.game, language);
            // Each pair of game and language gets its own data folder, such as ROPE-1, so no round
            // starts from what another stored.
            game().startAfresh({.dataDir = folder / fmt::format("{}-{}", level.game, language), .prepare = [=] {
                                    core::store().set(key::kLanguage, language);
                                    core::store().set(key::kLanguageChosen, true);
                                }});
            drive::offerPacks();
            ASSERT_TRUE(game().level(level.game, 0, level.package, level.index)) << where;
            ASSERT_EQ(game().puzzle()->showHint(), IGameBase::kHintApplied) << where;
            game().wait(0.5f);
            const auto* line = game().find<engine::Label>("puzzle/title");
            ASSERT_TRUE(line) << where;
            // The text's bounds are in the label's own space, so they are taken to the world's
            // before being compared with the offers' boxes.
            const Rect words = line->worldTransform().apply(line->textBounds());
            // Keeps the line from clearing the offers merely by shrinking its words.
            EXPECT_GE(line->shownFontSize(), 36) << where;
            for (const char* offer : {"newbox", "timePlate", "otherbox"}) {
                const engine::Node* shown = game().find(fmt::format("InGameLayer/{}", offer));
                ASSERT_TRUE(shown) << where << ": no " << offer;
                EXPECT_FALSE(words.intersects(shown->worldBounds())) << where << " over " << offer;
            }
        }
    }
}

}  // namespace
