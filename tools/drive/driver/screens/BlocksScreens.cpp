#include "core/progress/GameInfo.h"
#include "drive/driver/players/BlocksPlayer.h"
#include "drive/driver/screens/Screens.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "games/blocks/BlocksLayer.h"
#include "games/blocks/rules/Grip.h"

namespace drive {
namespace {

BlocksLayer* openLevel(Driver& driver, int mode, int package, int index) {
    return driver.level("BLOCKS", mode, package, index) ? dynamic_cast<BlocksLayer*>(driver.puzzle()) : nullptr;
}

auto lesson(int mode, int package) {
    return [=](Driver& driver) { openLevel(driver, mode, package, 0); };
}

/// One piece by a hint, every third by hand, and one in the air above its place.
auto halfSolved(int mode, int package, int index) {
    return [=](Driver& driver) {
        BlocksLayer* screen = openLevel(driver, mode, package, index);
        if (!screen) return;
        screen->showHint();
        for (blocks::PieceId piece = 2; piece < screen->puzzle().level().pieceCount(); piece += 3) {
            movePiece(driver, *screen, piece, blocks::kInAnswer);
        }
        const blocks::Drag drag = blocks::dragFor(screen->puzzle(), screen->layout(), 1, blocks::kInAnswer);
        engine::Input& input = engine::Stage::get().input();
        input.touchBegan(0, screen->toWorld(drag.from));
        input.touchMoved(0, screen->toWorld(drag.to + Vec2(30, 34)));
    };
}

const ScreenList kScreens{
    {"blocks-lesson", lesson(kClassicMode, 0)},
    {"blocks-lesson-hexagon", lesson(kExtensionMode, 0)},
    {"blocks-lesson-layers", lesson(kExtensionMode, 4)},
    {"blocks-lesson-triangle", lesson(kExtensionMode, 6)},
    {"blocks-square", halfSolved(kClassicMode, 5, 2)},
    {"blocks-square-large", halfSolved(kClassicMode, 4, 30)},
    {"blocks-square-largest", halfSolved(kExtensionMode, 3, 140)},
    {"blocks-hexagon", halfSolved(kExtensionMode, 0, 130)},
    {"blocks-layers", halfSolved(kExtensionMode, 5, 60)},
    {"blocks-triangle", halfSolved(kExtensionMode, 7, 120)},
    {"blocks-help", helpPageOf("BLOCKS", kClassicMode, 0)},
    {"blocks-help-hexagon", helpPageOf("BLOCKS", kExtensionMode, 0)},
    {"blocks-help-layers", helpPageOf("BLOCKS", kExtensionMode, 4)},
    {"blocks-help-triangle", helpPageOf("BLOCKS", kExtensionMode, 7)},
};

}  // namespace
}  // namespace drive
