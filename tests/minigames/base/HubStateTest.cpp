/*
 * Checks what the mini-games share around their play: the list of game names and their lookup, the
 * storage keys of each game, and the announcement at the end of a run. That announcement is a text
 * of score and previous best, sent as a message and split again by its reader. The fixture at the
 * end takes the place of a game and listens to its own announcements.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/state/Messages.h"
#include "core/store/UserFileData.h"
#include "engine/scene/Notifications.h"
#include "minigames/base/HubState.h"
#include "minigames/base/MiniGames.h"
#include "minigames/base/SubGameBase.h"
#include "minigames/base/catalogue/Catalogue.h"
#include "support/game/GameTest.h"

namespace minigames {
namespace {

TEST(HubState, HoldsTheThreeGamesInHubOrderOnce) {
    SubscribeGameGlobalData* state = SubscribeGameGlobalData::getGlobalData();
    EXPECT_EQ(SubscribeGameGlobalData::getGlobalData(), state);
    EXPECT_EQ(state->m_gameNames, (std::vector<std::string>{"sub_1010", "sub_1010color", "sub_slices"}));
    EXPECT_TRUE(state->m_canClick);
    EXPECT_EQ(state->currentName(), "sub_1010");
    EXPECT_EQ(state->indexOf("sub_slices"), 2);
}

// Names must match exactly, including case and trailing spaces. A near miss gives an empty result
// or a null pointer, not the nearest game.
TEST(HubState, AStoredNameThatIsNoGameGivesNoIndex) {
    for (const char* name : {"", "sub_", "sub_1010colour", "SUB_1010", "sub_slices "}) {
        EXPECT_FALSE(hub().indexOf(name)) << name;
        EXPECT_EQ(miniGameNamed(name), nullptr) << name;
        EXPECT_FALSE(createSubGame(name)) << name;
    }
}

TEST(HubState, EachGameHasItsOwnKeysAndPlace) {
    const MiniGame* slices = miniGameNamed("sub_slices");
    ASSERT_NE(slices, nullptr);
    EXPECT_EQ(slices->best.name, "sub_1");
    EXPECT_EQ(slices->run.name, "sub_6");
    EXPECT_EQ(slices->tutorialDone.name, "sub_9");
    EXPECT_EQ(slices->hostZ, 1);
    EXPECT_EQ(miniGameNamed("sub_1010")->best.name, "sub_2");
    EXPECT_EQ(miniGameNamed("sub_1010color")->run.name, "sub_5");
}

// The score comes before the comma and the best after it. Without a comma even the score is empty,
// so "12" is not taken for a score of 12.
TEST(HubState, TheGameOverTextSplitsBackIntoItsNumbers) {
    EXPECT_EQ(gameOverText(10, 0), "10,0");
    const GameOverParts parts = splitGameOverText(gameOverText(3469, 800));
    EXPECT_EQ(parts.score, "3469");
    EXPECT_EQ(parts.best, "800");
    EXPECT_EQ(splitGameOverText("12").score, "");
}

// The text carries the best from before the run, so the larger of the two numbers is the new best:
// "501,0" gives 501. A best that is no number is passed on as it stands.
TEST(HubState, TheBestAfterARunCountsTheRunItself) {
    struct Case {
        std::string_view text;
        std::string best;
    };
    for (const Case& each :
         {Case{"501,0", "501"}, Case{"120,800", "800"}, Case{"800,800", "800"}, Case{"9,x", "x"}, Case{"", ""}}) {
        EXPECT_EQ(bestAfterRun(splitGameOverText(each.text)), each.best) << each.text;
    }
}

/// Ends runs as every game does.
class Ending : public GameTest, public SubGameBase {
protected:
    void SetUp() override {
        ASSERT_TRUE(game().home());
        m_heard = engine::subscribe(msg::kSubGameOver, [this](const std::string& text) {
            texts.push_back(text);
            // Records the flag at the moment of the message, which shows that the hub's clicks are
            // already off when listeners run, not just afterwards.
            flagWhenHeard = hub().m_canClick;
        });
    }

    void Replay() override {}
    void Revive() override {}

    std::vector<std::string> texts;
    bool flagWhenHeard = true;

private:
    // The callback writes to this fixture through its captured pointer. Declared last, the
    // subscription is destroyed before the texts and the flag it writes to.
    engine::Subscription m_heard;
};

// The return value is the best from before the run, the same number as in the text. The first 10
// therefore returns 0 and the second returns 10, while 7 leaves the stored 10 alone.
TEST_F(Ending, TheBestIsStoredOnlyWhenBeatenAndTheTextCarriesTheOldOne) {
    hub().m_canClick = true;
    EXPECT_EQ(announceGameOver(key::kSlicesBest, 0), 0);
    EXPECT_FALSE(flagWhenHeard);
    EXPECT_EQ(announceGameOver(key::kSlicesBest, 10), 0);
    EXPECT_EQ(announceGameOver(key::kSlicesBest, 10), 10);
    EXPECT_EQ(announceGameOver(key::kSlicesBest, 7), 10);
    EXPECT_EQ(texts, (std::vector<std::string>{"0,0", "10,0", "10,10", "7,10"}));
    EXPECT_EQ(core::store().get(key::kSlicesBest), 10);
    EXPECT_EQ(core::store().get(key::k1010Best), 0);
    EXPECT_FALSE(hub().m_canClick);
}

}  // namespace
}  // namespace minigames
