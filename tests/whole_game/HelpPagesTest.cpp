#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/animation/Skeleton.h"
#include "frame/PuzzleTable.h"
#include "support/game/GameTest.h"

namespace {

/// Whether `node` shows: visible and not wholly faded, all the way up to `top`.
bool shows(const engine::Node& node, const engine::Node& top) {
    for (const engine::Node* at = &node; at && at != &top; at = at->parent()) {
        if (!at->isVisible() || at->opacity() == 0) return false;
    }
    return true;
}

using HelpPages = GameTest;

// A looping demonstration comes to rest at the end of a round, and the page keeps that picture for as long as it stays
// open. Where the hand carries pieces to a board, the pieces must still show there, not an emptied board and tray.
TEST_F(HelpPages, EveryPieceCarriedToTheBoardStillShowsWhenTheDemonstrationRests) {
    ASSERT_TRUE(game().home());
    std::set<std::pair<std::string, std::string>> seen;
    int carrying = 0;
    for (const auto& [place, row] : frame::puzzleTable().rows()) {
        const frame::HelpContent& help = row.help;
        if (help.skeleton.empty() || !seen.emplace(help.skeleton, help.animation).second) continue;
        engine::Skeleton* demonstration = game().mainLayer().addChild(engine::Skeleton::create(help.skeleton));
        if (demonstration->find("piece0")) {
            SCOPED_TRACE(help.skeleton);
            ++carrying;
            demonstration->play(help.animation, true);
            for (int step = 0; step < 300 && demonstration->isPlaying(); ++step) game().wait(0.1f);
            EXPECT_FALSE(demonstration->isPlaying());
            for (int piece = 0; const engine::Node* shown = demonstration->find(fmt::format("piece{}", piece));
                 ++piece) {
                EXPECT_TRUE(shows(*shown, *demonstration)) << "piece " << piece;
            }
        }
        demonstration->removeFromParent();
    }
    EXPECT_GE(carrying, 7) << "the four boards of Blocks and the three of Tangram";
}

// Where the hand draws lines, each line and each dot that it reached keeps the look the hand gave it.
TEST_F(HelpPages, EveryLineThatTheHandDrewStillShowsWhenTheDemonstrationRests) {
    struct Drawn {
        const char* skeleton;
        const char* part;
        int count;
    };
    constexpr Drawn kDrawn[] = {{"animation/fillHelp/fill.skel", "segment", 8},
                                {"animation/fillHelp/fill.skel", "dot", 9},
                                {"animation/unicursalHelp/unicursal.skel", "line", 5}};
    ASSERT_TRUE(game().home());
    for (const auto& [skeleton, part, count] : kDrawn) {
        SCOPED_TRACE(fmt::format("{} {}", skeleton, part));
        std::string animation;
        for (const auto& [place, row] : frame::puzzleTable().rows()) {
            if (row.help.skeleton == skeleton) animation = row.help.animation;
        }
        ASSERT_FALSE(animation.empty());
        engine::Skeleton* demonstration = game().mainLayer().addChild(engine::Skeleton::create(skeleton));
        demonstration->play(animation, true);
        const auto look = [&](int index) {
            const engine::Node* node = demonstration->find(fmt::format("{}{}", part, index));
            return node ? std::pair(shows(*node, *demonstration), node->color()) : std::pair(false, Color{});
        };
        std::vector<std::pair<bool, Color>> before;
        for (int index = 0; index < count; ++index) before.push_back(look(index));
        for (int step = 0; step < 300 && demonstration->isPlaying(); ++step) game().wait(0.1f);
        EXPECT_FALSE(demonstration->isPlaying());
        for (int index = 0; index < count; ++index) {
            const auto [shown, colour] = look(index);
            EXPECT_TRUE(shown) << index;
            EXPECT_TRUE(!before[index].first || colour != before[index].second) << index << " is as it was before";
        }
        demonstration->removeFromParent();
    }
}

}  // namespace
