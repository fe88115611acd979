/*
 * Builds the pictures of the result panel: the share card, the small board on it and the medal.
 * createSharePng fills a card layout and places the node from boardPicture in its well.
 * boardPicture captures the puzzle in play, and falls back to a stored picture if there is no
 * puzzle or the capture fails. getMedalAnim returns a panel whose animation is already set going,
 * so the caller only has to add it.
 */
#include "frame/result/ResultPictures.h"

#include <algorithm>
#include <memory>

#include <fmt/core.h>

#include "base/Log.h"
#include "core/sound/SoundManager.h"
#include "core/state/UIGlobalData.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/Capture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/layout/Layout.h"
#include "frame/IGameBase.h"
#include "frame/InGameLayer.h"
#include "frame/LevelRef.h"
#include "frame/PuzzleTable.h"
#include "game_ui/common/Dressing.h"

namespace frame {

namespace act = engine::act;
using game_ui::setFixedText;

namespace {

/// Pixels across the drawn board: the card shows it 400 units across, and a shared picture is drawn at a pixel a unit,
/// so more would only be thrown away when it is drawn.
constexpr float kBoardPixels = 400;

}  // namespace

engine::Ref<engine::Node> boardPicture(float side) {
    const game_ui::InGameLayer* screen = game_ui::InGameLayer::current();
    if (IGameBase* puzzle = screen ? screen->puzzle() : nullptr) {
        puzzle->clearBeyondLine();
        const Rect area = puzzle->pictureArea();
        // The longer side sets both scales. An area of 800 by 600 is captured at 0.5, as 400 by
        // 300 pixels, and for a side of 200 the sprite is scaled by 200 / 800 = 0.25.
        const float across = std::max(area.width, area.height);
        if (Result<engine::Image> image = engine::capture(puzzle->pictureSource(), area, kBoardPixels / across)) {
            // The cards shown together (a solved level's button and its picture) show one board: they share its
            // picture, which would otherwise be held once for each, here and in the graphics driver.
            static std::weak_ptr<engine::Texture> last;
            auto texture = engine::Texture::fromImage(std::move(*image), kBoardPixels / across);
            // If the last texture is still in use and has the same pixels, the new one is dropped
            // in its favour. If the board has changed, the new one is kept.
            if (const auto kept = last.lock(); kept && kept->holdsSamePixelsAs(*texture)) texture = kept;
            // Only a weak pointer is stored, so the texture is freed with the last picture that
            // uses it.
            last = texture;
            engine::Ref<engine::Node> picture = engine::Sprite::create(engine::SpriteFrame::whole(texture));
            picture->setScale(side / across);
            return picture;
        } else {
            Log::warning("The share card shows no board: {}", image.error());
        }
    }
    // Reached without a screen, without a puzzle or after a failed capture. A level without a
    // table row gets the general picture.
    const PuzzleRow* row = LevelRef::current().row();
    engine::Ref<engine::Node> picture = engine::Sprite::create(row ? row->sharePicture : "uiRes/share_board.png");
    const float across = std::max(picture->size().width, picture->size().height);
    // An empty picture has no size to divide by and keeps its scale.
    if (across > 0) picture->setScale(side / across);
    return picture;
}

engine::Ref<engine::Node> createSharePng(int design, bool forButton) {
    const LevelRef level = LevelRef::current();
    // Turns the index of the last passed level, counted from 0, into the number shown: index 6
    // reads as 7.
    const int highest = game_ui::globalData().getLastGamePassedLevelIndex(level.game, level.mode, level.package) + 1;

    const engine::Ref<engine::Node> card = engine::loadLayout(fmt::format("gameUI/share_card_{}.csb", design));
    game_ui::applyTheme(*card);
    game_ui::setTextKey(card->get("title"), forButton ? "js_share" : "js_join");
    card->get("icon").setVisible(forButton);
    game_ui::setTextKey(card->get("game"), level.gameTitle());
    setFixedText(card->get("package"), level.packageName());
    setFixedText(card->get("level"), fmt::format("{} {}", game_ui::localized("share_level"), highest));

    engine::Node& well = card->get("board");
    // The shorter side of the well is used, so a board that is wide or tall fits both ways: a well
    // of 300 by 260 gives a side of 260.
    engine::Ref<engine::Node> board = boardPicture(std::min(well.size().width, well.size().height));
    board->setAnchor({0.5f, 0.5f});
    board->setPosition(well.size().center());
    well.addChild(board);
    return card;
}

engine::Ref<engine::Node> getMedalAnim(int mode) {
    const engine::Ref<engine::Node> panel = engine::loadLayout("beta3/overGetMedal.csb");
    game_ui::applyTheme(*panel);
    game_ui::applyTexts(*panel);

    auto& medal = panel->get<engine::Skeleton>("holder/spine");
    auto& stars = panel->get<engine::Skeleton>("star");
    auto& light = panel->get<engine::Skeleton>("light");
    medal.setSkin(mode == kClassicMode ? "Medal1" : "Medal2");
    medal.play("sy_medal");
    medal.queue("static");
    // The medal starts at double size and shrinks to 1 as it lands, 0.7 s after the action starts:
    // 0.5 s of waiting and 0.2 s of scaling.
    medal.setScale(2);
    // Runs after this function has returned. The captured references stay valid because they name
    // nodes of the panel, to which the medal running the action belongs as well.
    const auto land = [&stars, &light] {
        stars.setVisible(true);
        stars.play("star");
        light.setVisible(true);
        light.play("appear");
        light.queue("standby", true);
    };
    medal.run(act::sequence({act::delay(0.5f), act::call([] { core::play(Sfx::MedalIn); }), act::show(),
                             act::scaleTo(0.2f, 1, engine::Ease::BackIn), act::call(land)}));
    return panel;
}

}  // namespace frame
