/*
 * Lists the Blocks screens, each pairing a name with a function that brings the game to that
 * state. The helpers only build these functions, so no level opens until one is called with a
 * driver.
 */
#include "core/progress/GameInfo.h"
#include "drive/driver/screens/Screens.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "frame/IGameBase.h"

namespace drive {
namespace {

auto lesson(int mode, int package) {
    return [=](Driver& driver) { driver.level("BLOCKS", mode, package, 0); };
}

/// One piece by a hint, every third by hand, and one in the air above its place.
auto halfSolved(int mode, int package, int index) {
    // The numbers are captured by value, because the function runs long after halfSolved has
    // returned.
    return [=](Driver& driver) {
        // The test picks pieces 2, 5, 8 and so on.
        const IGameBase* screen =
            openHalfSolved(driver, "BLOCKS", mode, package, index, [](int piece) { return piece % 3 == 2; });
        if (!screen) return;
        // The strokes are asked for after the half solving, and the first one with part 1 supplies
        // the piece to hold; returning at once keeps it to a single piece.
        for (const frame::ProbeStroke& stroke : screen->solvingStrokes()) {
            if (stroke.part != 1) continue;
            engine::Input& input = engine::Stage::get().input();
            // The touch begins and moves but is never ended here, which is what keeps the piece in
            // the air, offset from its target by (30, 34).
            input.touchBegan(0, stroke.points.front());
            input.touchMoved(0, stroke.points.back() + Vec2(30, 34));
            return;
        }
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
