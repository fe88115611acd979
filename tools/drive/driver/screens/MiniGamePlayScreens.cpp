/*
 * Registers pictures of the small games in play, without the hub around them. `showGame` puts a
 * game on a plain ground over the main layer, and the openers then work out each move from the
 * game's own rules and carry it out by touch. Since moves are chosen from the board as it stands,
 * they need no recorded solution and end early when nothing fits.
 */
#include "core/state/UIGlobalData.h"
#include "core/store/UserFileData.h"
#include "drive/driver/screens/Screens.h"
#include "engine/graphics/ColorRect.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "minigames/base/MiniGames.h"
#include "minigames/base/catalogue/Catalogue.h"
#include "minigames/blocks/BlockGameLayer.h"
#include "minigames/slices/SlicesGameLayer.h"

namespace drive {
namespace {

using minigames::MiniGame;
namespace blocks = minigames::blocks;

/// The game alone, on a ground of the host's colour.
template <class T = SubGameBase>
T* showGame(Driver& driver, std::string_view name, bool tutorialDone) {
    // The name must be one from the catalogue, since the result is used without a check.
    const MiniGame& game = *minigames::miniGameNamed(name);
    // Written before the game is created, so that the game can tell from the start whether its
    // tutorial is due.
    core::store().set(game.tutorialDone, tutorialDone);
    engine::Node* ground = driver.mainLayer().addChild(
        engine::ColorRect::create(game_ui::Themes::getThemeColor(15), engine::Stage::get().size()), 30);
    ground->setName(Driver::kMiniGameStandIn);
    // Null when the game is not a `T`, which the callers that play on check for.
    T* shown = dynamic_cast<T*>(ground->addChild(minigames::createSubGame(name), game.hostZ));
    driver.wait(0.5f);
    return shown;
}

/// The first place, from the top left, where the piece of a slot fits.
std::optional<std::pair<int, blocks::Spot>> firstFit(const blocks::BlockGameLayer& layer) {
    // Slots come before places: slot 1 is tried only when the piece of slot 0 is missing, cannot
    // be touched or fits nowhere.
    for (int slot = 0; slot < 3; ++slot) {
        if (!layer.item(slot) || !layer.item(slot)->m_canTouch) continue;
        for (int row = 0; row < blocks::kSide; ++row) {
            for (int col = 0; col < blocks::kSide; ++col) {
                if (layer.rules().canDrop(slot, {row, col})) return std::pair{slot, blocks::Spot{row, col}};
            }
        }
    }
    return std::nullopt;
}

/// Plays a few pieces by touches, then holds one over the board.
auto blocksInPlay(std::string_view name, int moves) {
    // The view is copied into a string, because the closure outlives the call.
    return [name = std::string(name), moves](Driver& driver) {
        auto* layer = showGame<blocks::BlockGameLayer>(driver, name, true);
        if (!layer) return;
        for (int i = 0; i < moves; ++i) {
            const auto fit = firstFit(*layer);
            if (!fit) return;
            const Vec2 from = layer->item(fit->first)->touchLayout().worldPosition();
            // Where the finger has to be for the piece to land on the spot, which need not be the
            // spot itself.
            const Vec2 to = layer->fingerFor(fit->first, fit->second);
            // The point halfway gives the drag a move between its start and its end: from (100,
            // 200) to (500, 1000) it passes (300, 600).
            driver.drag({from, (from + to) / 2.f, to});
            driver.wait(0.4f);
        }
        // Searched again, because the last drop changed both the board and the slots.
        if (const auto fit = firstFit(*layer)) {
            const Vec2 from = layer->item(fit->first)->touchLayout().worldPosition();
            engine::Input& input = engine::Stage::get().input();
            input.touchBegan(0, from);
            driver.wait(0.05f);
            // No end of the touch follows, so the piece stays in hand for the picture, a little
            // off its exact place.
            input.touchMoved(0, layer->fingerFor(fit->first, fit->second) + Vec2(12, -10));
        }
    };
}

/// Taps slices into the fullest target that takes them, and shows the last burst under way if `burst`.
auto slicesInPlay(int moves, bool burst) {
    return [moves, burst](Driver& driver) {
        auto* layer = showGame<minigames::slices::SlicesGameLayer>(driver, minigames::kSlices, true);
        if (!layer) return;
        for (int i = 0; i < moves; ++i) {
            const minigames::slices::Game& rules = layer->rules();
            int best = -1;
            for (int t = 0; t < minigames::slices::kTargets; ++t) {
                // The comparison is strict, so the first of equally full targets wins: with counts
                // of 2, 4 and 4, all fitting, it is target 1.
                if (rules.target(t).fits(rules.current()) &&
                    (best < 0 || rules.target(t).count() > rules.target(best).count())) {
                    best = t;
                }
            }
            if (best < 0) return;
            // Worked out before the tap, which changes the count. A target holding 4 is completed
            // by a slice of type 2.
            const bool completes = rules.target(best).count() + rules.current().type == 6;
            driver.tap(layer->target(best).layout().worldPosition());
            driver.wait(completes && burst ? 0.3f : 0.6f);
            // Leaves while the burst still runs, 0.3 s after the tap. With 40 moves that is the
            // first completing one with `i` of 21 or more; earlier bursts are just waited out more
            // briefly.
            if (completes && burst && i > moves / 2) return;
        }
    };
}

auto tutorial(std::string_view name) {
    return [name = std::string(name)](Driver& driver) { showGame(driver, name, false); };
}

const ScreenList kScreens{
    {"minigames-1010", blocksInPlay(minigames::k1010, 13)},
    {"minigames-1010-tutorial", tutorial(minigames::k1010), 2.5f},
    {"minigames-1010color", blocksInPlay(minigames::k1010Color, 16)},
    {"minigames-1010color-tutorial", tutorial(minigames::k1010Color), 2.5f},
    {"minigames-slices", slicesInPlay(14, false)},
    {"minigames-slices-burst", slicesInPlay(40, true), 0.05f},
    {"minigames-slices-tutorial", tutorial(minigames::kSlices)},
};

}  // namespace
}  // namespace drive
