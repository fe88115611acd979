/*
 * Opens levels, builds share cards with frame::createSharePng and checks what they show of the
 * board, before the solve, after it, or both. Some tests capture a node of the card and compare
 * its pixels by colour; others look at the texture of the sprite inside the "board" node. The card
 * is made from the state of play at the moment of the call, so the order of opening, solving,
 * changing theme and building matters throughout.
 */
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string_view>

#include "core/state/UIGlobalData.h"
#include "core/theme/Theme.h"
#include "engine/graphics/Capture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "frame/hud/Hud.h"
#include "frame/result/ResultPictures.h"
#include "games/blocks/BlocksLayer.h"
#include "games/blocks/view/Look.h"
#include "games/connect/FlowLayer.h"
#include "games/connect/view/Palette.h"
#include "support/game/GameTest.h"

namespace {

struct Case {
    // The first four fields go to game().level() in this order; pieceColor may be called only once
    // that level is open, since it reads the live puzzle.
    const char* game;
    int mode;
    int package;
    int index;
    /// The colour of a piece of the level in play.
    std::function<Color(IGameBase&)> pieceColor;
};

/// The share of the card's well, which holds the board, or of another of its nodes, that has `color`.
float shareOf(engine::Node& card, Color color, std::string_view node = "board") {
    const engine::Node& well = card.get(node);
    const Result<engine::Image> image = engine::capture(card, well.bounds());
    // A failed capture counts as no pixels of the colour, so a check that asks for more than some
    // share fails on it.
    if (!image) return 0;
    const auto near = [color](Color pixel) {
        // The differences of the three channels are added up and alpha is left out: 8, 8 and 7
        // make 23 and match, 8, 8 and 8 make 24 and do not.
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
             // Casting to a reference throws if another family's layer is open, so a wrong level
             // cannot yield a colour.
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
        // The fixed floor is needed beside the ratio: with a share of 0 before the solve, a single
        // matching pixel would satisfy the ratio. From 0.02 before, the share must pass 0.03.
        EXPECT_GT(after, 0.01f);
        EXPECT_GT(after, before * 1.5f);
        game().home();
    }
}

TEST_F(ShareCard, KeepsNoMoreOfTheBoardThanTheSharedPictureShows) {
    ASSERT_TRUE(game().home());
    ASSERT_TRUE(game().level("FLOW", 0, 2, 7));
    ASSERT_TRUE(game().solve());
    const engine::Ref<engine::Node> card = frame::createSharePng(0, false);
    const engine::Node& well = card->get("board");
    ASSERT_EQ(well.children().size(), 1u);
    const auto* board = dynamic_cast<const engine::Sprite*>(well.children().front().get());
    ASSERT_TRUE(board && board->frame().texture);
    // The longer side is what must equal the well's width, so a board that is not square may be
    // shorter the other way. For a well 600 units wide, 600 by 450 passes and 1200 by 900 fails.
    const auto& texture = *board->frame().texture;
    // Shared, the card is drawn at a pixel a unit.
    EXPECT_EQ(std::max(texture.pixelWidth(), texture.pixelHeight()), static_cast<int>(well.size().width));
}

TEST_F(ShareCard, CardsOfOneBoardShareItsPictureAndAChangedBoardHasItsOwn) {
    // Gives the texture's address, so the comparisons below ask whether it is the same texture,
    // not whether two pictures look alike.
    const auto boardOf = [](engine::Node& card) {
        const auto& well = card.get("board");
        const auto* board = dynamic_cast<const engine::Sprite*>(well.children().front().get());
        return board ? board->frame().texture.get() : nullptr;
    };
    ASSERT_TRUE(game().home());
    ASSERT_TRUE(game().level("FLOW", 0, 2, 7));
    // This card is held until the end, which keeps its texture alive; otherwise a later texture
    // could be given the same address.
    const engine::Ref<engine::Node> unsolved = frame::createSharePng(0, true);
    ASSERT_TRUE(game().solve());
    const engine::Ref<engine::Node> button = frame::createSharePng(1, true);
    const engine::Ref<engine::Node> picture = frame::createSharePng(1, false);
    // Two missing textures would compare as equal, so both are ruled out first.
    ASSERT_TRUE(boardOf(*unsolved) && boardOf(*button));
    EXPECT_EQ(boardOf(*button), boardOf(*picture));
    EXPECT_NE(boardOf(*unsolved), boardOf(*button));
}

TEST_F(ShareCard, ShowsABoxBoardAsItStartedOnceItsBoxesAreGone) {
    // Each call builds a new card and holds it while its well is captured, so the two pictures
    // share no node.
    const auto wellOf = [] {
        const engine::Ref<engine::Node> card = frame::createSharePng(0, true);
        return engine::capture(*card, card->get("board").bounds());
    };
    ASSERT_TRUE(game().home());
    ASSERT_TRUE(game().level("VEDIRIZ", 0, 3, 12));
    const Result<engine::Image> start = wellOf();
    ASSERT_TRUE(game().solve());
    ASSERT_TRUE(game().waitFor("GameOverLayer"));
    const Result<engine::Image> solved = wellOf();
    ASSERT_TRUE(start && solved);
    // The loop below uses one index for both pictures, which needs equal pixel counts.
    ASSERT_EQ(start->pixels().size(), solved->pixels().size());
    const auto differs = [](Color a, Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
    };
    std::size_t changed = 0;
    for (std::size_t i = 0; i < start->pixels().size(); ++i)
        changed += differs(start->pixels()[i], solved->pixels()[i]);
    // A little drift is allowed: of 10,000 pixels, 199 may differ and 200 may not.
    EXPECT_LT(static_cast<float>(changed) / static_cast<float>(start->pixels().size()), 0.02f);
}

TEST_F(ShareCard, LaysTheBoardOnItsOwnGroundInEveryTheme) {
    // One Line draws its points light on the dark themes' ground; on the card's white well they would not show.
    ASSERT_TRUE(game().home());
    ASSERT_TRUE(game().level("UNICURSAL", 0, 0, 12));
    ASSERT_TRUE(game().solve());
    for (int theme = 0; theme < kThemeCount; ++theme) {
        game().useTheme(theme);
        // Read after useTheme(), because the ground colour belongs to the theme in use.
        const Color ground = game_ui::globalData().getThemeColor(frame::Hud::kGroundColor);
        // The remainder keeps the design in range when there are more themes than designs: with 3
        // designs, theme 4 would take design 1.
        const engine::Ref<engine::Node> card = frame::createSharePng(theme % frame::kShareDesigns, true);
        EXPECT_GT(shareOf(*card, ground, "ground"), 0.5f) << "theme " << theme;
    }
}

}  // namespace
