#include <algorithm>
#include <functional>
#include <optional>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/store/UserFileData.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "games/blocks/BlocksLayer.h"
#include "games/blocks/view/Items.h"
#include "games/blocks/view/PieceView.h"
#include "games/raycast/RaycastLayer.h"
#include "games/tangram/PieceView.h"
#include "games/tangram/TangramLayer.h"
#include "minigames/base/MiniGames.h"
#include "minigames/blocks/Game1010Layer.h"
#include "support/game/GameTest.h"
#include "support/game/PlayerSteps.h"

// Every board and mini game that carries pieces carries them by one rule: the point that the finger took stays under
// it, and the whole piece stays in the window.

namespace {

/// How far a drawn box may stand from where the rule puts it, in design units: a shadow or a picture a little larger
/// than its cell.
constexpr float kSlack = 12;

Rect joined(const std::optional<Rect>& box, const Rect& more) {
    if (!box) return more;
    const float right = std::max(box->right(), more.right()), top = std::max(box->top(), more.top());
    const float x = std::min(box->x, more.x), y = std::min(box->y, more.y);
    return {x, y, right - x, top - y};
}

/// The box around what a node, or only those under it, and those under them draw, in the screen's space.
std::optional<Rect> drawnBoxOf(const engine::Node& node, bool withItself) {
    std::optional<Rect> box;
    if (!node.isShown()) return box;
    if (withItself && node.size().width > 0 && node.size().height > 0) box = node.worldBounds();
    for (const engine::Ref<engine::Node>& child : node.children()) {
        if (const std::optional<Rect> inner = drawnBoxOf(*child, true)) box = joined(box, *inner);
    }
    return box;
}

Rect drawnBox(const engine::Node& node, bool withItself = true) {
    return drawnBoxOf(node, withItself).value_or(Rect{});
}

class CarriedPieces : public GameTest {
protected:
    /// Where piece N is drawn now, in the screen's space.
    using BoxOf = std::function<Rect(int piece)>;
    /// Where a finger takes piece N at rest.
    using GripOf = std::function<Vec2(int piece)>;

    /// Takes each piece in turn where `grip` says, carries it to where all of it fits in the middle of the window and
    /// then to each of the window's edges, and lets it go.
    void carryEachPieceToEveryEdge(const std::string& what, int pieces, const BoxOf& box, const GripOf& grip) {
        const Size window = engine::Stage::get().size();
        for (int piece = 0; piece < pieces; ++piece) {
            SCOPED_TRACE(fmt::format("{}, piece {}", what, piece));
            const Rect resting = box(piece);
            const Vec2 took = grip(piece);
            ASSERT_TRUE(resting.grown(1).contains(took)) << "the finger takes the piece inside what it draws";
            const Vec2 share = (took - resting.origin()) / resting.size().corner();

            input().touchBegan(0, took);
            input().touchMoved(0, took + Vec2(1, 1));
            game().wait(0.3f);
            const Rect lifted = box(piece);
            ASSERT_LT(lifted.width, window.width);
            ASSERT_LT(lifted.height, window.height);
            // Where the whole piece fits, the point that the finger took lies under it.
            const Vec2 finger = window.center() + (share - Vec2(0.5f)) * lifted.size().corner();
            input().touchMoved(0, finger);
            game().wait(0.3f);
            const Rect carried = box(piece);
            const Vec2 held = carried.origin() + share * carried.size().corner();
            EXPECT_NEAR(held.x, finger.x, kSlack);
            EXPECT_NEAR(held.y, finger.y, kSlack);

            for (const Vec2& edge :
                 {Vec2(0, finger.y), Vec2(window.width, finger.y), Vec2(finger.x, 0), Vec2(finger.x, window.height)}) {
                input().touchMoved(0, edge);
                game().wait(0.3f);
                const Rect at = box(piece);
                EXPECT_GE(at.x, -kSlack) << "at " << edge.x << ", " << edge.y;
                EXPECT_GE(at.y, -kSlack) << "at " << edge.x << ", " << edge.y;
                EXPECT_LE(at.right(), window.width + kSlack) << "at " << edge.x << ", " << edge.y;
                EXPECT_LE(at.top(), window.height + kSlack) << "at " << edge.x << ", " << edge.y;
            }
            input().touchCancelled(0);
            game().wait(0.6f);
        }
    }

    /// A point well inside a box, away from its middle, so that a piece that jumps to be held by its middle shows.
    static Vec2 offMiddle(const Rect& box) { return box.origin() + Vec2(0.3f, 0.35f) * box.size().corner(); }
};

TEST_F(CarriedPieces, TangramPiecesFromEveryTrayPlace) {
    for (const LevelSpot spot : {LevelSpot{0, 0, 1}, LevelSpot{0, 6, 40}, LevelSpot{1, 3, 60}}) {
        openLevel(game(), "TANGRAM", spot);
        auto& screen = dynamic_cast<TangramLayer&>(*game().puzzle());
        std::vector<int> inTray;
        for (int piece = 0; screen.find(fmt::format("piece{}", piece)); ++piece) {
            if (screen.puzzle().inTray(piece) && screen.puzzle().canPick(piece)) inTray.push_back(piece);
        }
        const auto box = [&](int k) { return drawnBox(*screen.find(fmt::format("piece{}", inTray[k]))); };
        carryEachPieceToEveryEdge(fmt::format("Tangram {} {} {}", spot.mode, spot.package, spot.index),
                                  static_cast<int>(inTray.size()), box, [&](int k) { return offMiddle(box(k)); });
    }
}

TEST_F(CarriedPieces, BlocksPiecesOfEveryLatticeFromEveryTrayPlace) {
    for (const LevelSpot spot : {LevelSpot{0, 0, 1}, LevelSpot{1, 0, 100}, LevelSpot{1, 7, 0}, LevelSpot{1, 4, 100}}) {
        openLevel(game(), "BLOCKS", spot);
        auto& screen = dynamic_cast<BlocksLayer&>(*game().puzzle());
        const std::vector<blocks::PieceId> tray = screen.puzzle().level().tray;
        const auto items = [&](int k) -> const std::vector<blocks::BlocksItem*>& {
            return screen.find<blocks::PieceView>(fmt::format("board/piece{}", tray[k] + 1))->items();
        };
        const auto box = [&](int k) {
            std::optional<Rect> all;
            for (const blocks::BlocksItem* item : items(k)) all = joined(all, drawnBox(*item));
            return all.value_or(Rect{});
        };
        // By the middle of one of its cells, which no neighbour in the tray reaches.
        const auto grip = [&](int k) { return drawnBox(*items(k).front()).center(); };
        carryEachPieceToEveryEdge(fmt::format("Blocks {} {} {}", spot.mode, spot.package, spot.index),
                                  static_cast<int>(tray.size()), box, grip);
    }
}

TEST_F(CarriedPieces, LasersBlocksFromEveryCell) {
    openLevel(game(), "RARUZU", {0, 0, 2});
    auto& screen = dynamic_cast<RaycastLayer&>(*game().puzzle());
    std::vector<int> movable;
    for (int block = 0; block < std::ssize(screen.puzzle().cells()); ++block) {
        if (screen.puzzle().canLift(block)) movable.push_back(block);
    }
    ASSERT_FALSE(movable.empty());
    const engine::Node* carried = screen.find("carried");
    ASSERT_NE(carried, nullptr);
    const float half = static_cast<float>(raycast::Level::kCell) / 2;
    const auto cell = [&](int k) {
        const Vec2 centre = screen.centreOf(screen.puzzle().cellOf(movable[k]));
        const Vec2 low = screen.toWorld(centre - Vec2(half)), high = screen.toWorld(centre + Vec2(half));
        return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
    };
    // At rest a block is its cell; carried, it is the picture of it that follows the finger.
    const auto box = [&](int k) { return carried->isShown() ? drawnBox(*carried) : cell(k); };
    carryEachPieceToEveryEdge("Lasers", static_cast<int>(movable.size()), box,
                              [&](int k) { return offMiddle(cell(k)); });
}

TEST_F(CarriedPieces, TheMiniGamesPiecesFromEveryTraySlot) {
    ASSERT_TRUE(game().home());
    skipStartPopups();
    const std::string board(100, '0');
    for (const bool colour : {false, true}) {
        const minigames::MiniGame& info = *minigames::miniGameNamed(colour ? minigames::k1010Color : minigames::k1010);
        core::store().set(info.tutorialDone, true);
        // The longest bars, which reach farthest as they are carried to an edge.
        core::store().set(info.run, colour ? board + ",5001,0,12121,5001,1,21212,7001,0,1212000100020001,0"
                                           : board + ",1153,1253,3133,0");
        using minigames::blocks::Game1010ColorLayer, minigames::blocks::Game1010Layer;
        engine::Node* shown =
            colour ? static_cast<engine::Node*>(game().mainLayer().addChild(engine::make<Game1010ColorLayer>(), 30))
                   : game().mainLayer().addChild(engine::make<Game1010Layer>(), 30);
        game().wait(0.5f);
        const auto& layer = dynamic_cast<const minigames::blocks::BlockGameLayer&>(*shown);
        for (int slot = 0; slot < 3; ++slot) ASSERT_NE(layer.item(slot), nullptr) << "slot " << slot;
        const auto box = [&](int slot) { return drawnBox(layer.item(slot)->touchLayout(), false); };
        carryEachPieceToEveryEdge(colour ? "the colour game" : "Ten by Ten", 3, box,
                                  [&](int slot) { return offMiddle(box(slot)); });
        shown->removeFromParent();
    }
}

}  // namespace
