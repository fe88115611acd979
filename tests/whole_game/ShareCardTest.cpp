#include <algorithm>
#include <cstdlib>
#include <functional>

#include "engine/graphics/Capture.h"
#include "engine/graphics/Particles.h"
#include "frame/result/ResultPictures.h"
#include "games/blocks/BlocksLayer.h"
#include "games/blocks/view/Look.h"
#include "games/connect/FlowLayer.h"
#include "games/connect/view/Palette.h"
#include "support/game/GameTest.h"

namespace {

struct Case {
    const char* game;
    int mode;
    int package;
    int index;
    /// The colour of a piece of the level in play.
    std::function<Color(IGameBase&)> pieceColor;
};

/// The share of the card's well, which holds the board, that has `color`.
float shareOf(engine::Node& card, Color color) {
    const engine::Node& well = card.get("board");
    const Result<engine::Image> image = engine::capture(card, well.bounds());
    if (!image) return 0;
    const auto near = [color](Color pixel) {
        return std::abs(pixel.r - color.r) + std::abs(pixel.g - color.g) + std::abs(pixel.b - color.b) < 24;
    };
    const auto& pixels = image->pixels();
    return static_cast<float>(std::ranges::count_if(pixels, near)) / static_cast<float>(pixels.size());
}

using ShareCard = GameTest;

TEST_F(ShareCard, ShowsTheBoardJustSolvedWithItsOwnPieces) {
    const Case cases[] = {
        {"FLOW", 0, 2, 7,
         [](IGameBase& puzzle) {
             const auto& flow = dynamic_cast<FlowLayer&>(puzzle).puzzle();
             return flow::colorOf(flow.level().board.kind(), 0);
         }},
        {"BLOCKS", 0, 1, 4,
         [](IGameBase& puzzle) {
             const auto& blocks = dynamic_cast<BlocksLayer&>(puzzle).puzzle();
             return blocks::colorOf(blocks.level(), 0);
         }},
    };
    ASSERT_TRUE(game().home());
    for (const Case& each : cases) {
        SCOPED_TRACE(each.game);
        ASSERT_TRUE(game().level(each.game, each.mode, each.package, each.index));
        const Color piece = each.pieceColor(*game().puzzle());
        // The family's own picture is the card's fallback; the board before the solve lacks the finished pieces.
        const float before = shareOf(*frame::createSharePng(0, true), piece);
        ASSERT_TRUE(game().solve());
        const float after = shareOf(*frame::createSharePng(0, true), piece);
        EXPECT_GT(after, 0.01f);
        EXPECT_GT(after, before * 1.5f);
        game().home();
    }
}

/// Particles still alive anywhere in the puzzle.
int livingParticles(IGameBase& puzzle) {
    int count = 0;
    puzzle.forEachNode([&count](engine::Node& node) {
        if (auto* particles = dynamic_cast<engine::Particles*>(&node)) count += particles->count();
    });
    return count;
}

TEST_F(ShareCard, LeavesOutTheSparksOfTheLastMove) {
    ASSERT_TRUE(game().home());
    // Box Match's last move clears the board in a burst of stars, which fly on while the card is made.
    ASSERT_TRUE(game().level("VEDIRIZ", 0, 5, 0));
    ASSERT_TRUE(game().solve());
    ASSERT_GT(livingParticles(*game().puzzle()), 0);
    const engine::Ref<engine::Node> flying = frame::boardPicture(400);
    ASSERT_TRUE(game().waitUntil("the stars to die", [&] { return livingParticles(*game().puzzle()) == 0; }));
    const engine::Ref<engine::Node> settled = frame::boardPicture(400);
    const Result<engine::Image> before = engine::capture(*flying, flying->localBounds());
    const Result<engine::Image> after = engine::capture(*settled, settled->localBounds());
    ASSERT_TRUE(before && after);
    EXPECT_TRUE(before->pixels() == after->pixels());
}

}  // namespace
