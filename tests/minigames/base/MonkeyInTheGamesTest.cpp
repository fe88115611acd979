#include <gtest/gtest.h>

#include "base/Random.h"
#include "core/config/Setting.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "drive/driver/Monkey.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "minigames/base/HubState.h"
#include "minigames/base/MiniGames.h"
#include "minigames/blocks/BlockGameLayer.h"
#include "minigames/slices/SlicesGameLayer.h"
#include "support/LongTests.h"
#include "support/game/GameTest.h"

namespace minigames {
namespace {

/// Moves a player would make, fast: pieces dragged to any corner and let go at once, several fingers at a time,
/// slices tapped in a row, replay and pause in between.
void playFast(drive::Driver& game, const MiniGame& played, Random& random) {
    engine::Input& input = engine::Stage::get().input();
    const std::string path = fmt::format("SubGameLayer/{}", played.name);
    for (int move = 0; move < 12; ++move) {
        if (auto* blocks = game.find<blocks::BlockGameLayer>(path)) {
            const int slot = random.below(3);
            if (blocks->item(slot)) {
                const Vec2 from = blocks->item(slot)->touchLayout().worldPosition();
                const Vec2 to = blocks->fingerFor(slot, {random.below(10), random.below(10)});
                const int finger = random.below(2);
                input.touchBegan(finger, from);
                input.touchMoved(finger, to);
                if (random.chance(0.1f)) {
                    input.touchCancelled(finger);
                } else {
                    input.touchEnded(finger, to);
                }
            }
        } else if (auto* slices = game.find<slices::SlicesGameLayer>(path)) {
            game.tap(slices->target(random.below(slices::kTargets)).layout().worldPosition());
        }
        if (engine::Node* replay = game.find("SubGameLayer/replay/1"); replay && random.chance(0.01f)) {
            game.tap(replay->worldPosition());
        }
        game.wait(random.chance(0.5f) ? 0.05f : 0.3f);
    }
}

/// Random touches, keys and quick moves inside each game, which is opened again whenever the player has left it.
/// Nothing may break, what is stored must always be a run that comes back, and the way home stays open.
class MonkeyInTheGames : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(MonkeyInTheGames, BreaksNothingAndLeavesAWayHome) {
    core::overrideSetting("standin.language", "en");
    ASSERT_TRUE(game().home());
    skipStartPopups();
    for (const auto& seen : {key::kRatingAnswered, key::kNewPlayerBoxWasOffered, key::kThemeTipShown}) {
        core::store().set(seen, true);
    }
    core::store().set(key::kMayAskCloudLogin, false);
    core::store().set(key::kCoins, 100'000);
    const MiniGame& played = miniGames()[GetParam()];
    core::store().set(played.tutorialDone, true);
    Random random(static_cast<std::uint32_t>(GetParam()));
    const int rounds = longTests() ? 400 : 40;
    for (int round = 0; round < rounds; ++round) {
        if (!game().isOpen("SubGameLayer")) {
            ASSERT_TRUE(game().home());
            if (!game().shows("SubMainLayer")) {
                ASSERT_TRUE(game().tap("sub/1"));
            }
            game().wait(1.2f);
            ASSERT_TRUE(game().tap(fmt::format("SubMainLayer/{}", played.name)));
            game().wait(1);
        }
        playFast(game(), played, random);
        // The store holds the run as it stands, or none.
        const std::string stored = core::store().get(played.run);
        const std::string path = fmt::format("SubGameLayer/{}", played.name);
        if (auto* layer = game().find<blocks::BlockGameLayer>(path)) {
            EXPECT_TRUE(stored.empty() || stored == layer->rules().saveText()) << stored;
        } else if (auto* layer = game().find<slices::SlicesGameLayer>(path)) {
            EXPECT_TRUE(stored.empty() || stored == layer->rules().saveText()) << stored;
        }
        if (round % 3 == 2) drive::monkey(game(), 20, random.next());
    }
    EXPECT_TRUE(game().home());
}

INSTANTIATE_TEST_SUITE_P(Each, MonkeyInTheGames, testing::Values(0, 1, 2));

}  // namespace
}  // namespace minigames
