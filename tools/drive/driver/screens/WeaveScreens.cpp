/*
 * Brings the rope game to its lessons, half-played boards, package list and finished level. The
 * game goes by the name ROPE here, while its layer is a WeaveLayer. Moves are built from the
 * level's own answer: each step names a segment by its two ends and the peg to pull it to, and the
 * layout turns these into points on the board.
 */
#include "core/progress/GameInfo.h"
#include "core/state/UIGlobalData.h"
#include "core/store/UserFileData.h"
#include "drive/driver/screens/Screens.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "games/weave/WeaveLayer.h"

namespace drive {
namespace {

WeaveLayer* openLevel(Driver& driver, int package, int index) {
    return driver.level("ROPE", kClassicMode, package, index) ? dynamic_cast<WeaveLayer*>(driver.puzzle()) : nullptr;
}

auto lesson(int package) {
    return [=](Driver& driver) { openLevel(driver, package, 0); };
}

/// The answer's first steps taken, and the next segment held over its peg.
auto midway(int package, int index) {
    return [=](Driver& driver) {
        WeaveLayer* screen = openLevel(driver, package, index);
        if (!screen) return;
        // The first answer is used, so the level must have at least one. Both references point
        // into the open screen and hold only while it lives.
        const std::vector<weave::Step>& steps = screen->puzzle().level().steps[0];
        const weave::Layout& layout = screen->layout();
        engine::Input& input = engine::Stage::get().input();
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const weave::Step& step = steps[i];
            // A segment is gripped at its middle, halfway between its ends.
            input.touchBegan(0, screen->toWorld((layout.board(step.a) + layout.board(step.b)) / 2.f));
            const Vec2 peg = screen->toWorld(layout.board(step.peg));
            // The last step is held 12 to the right of its peg and 10 below it, and returns
            // without touchEnded, so the rope stays in hand. With 5 steps, 4 are completed and the
            // fifth hangs.
            if (i + 1 == steps.size()) {
                input.touchMoved(0, peg + Vec2(12, -10));
                return;
            }
            input.touchMoved(0, peg);
            input.touchEnded(0, peg);
        }
    };
}

/// The rope game's packages, each card naming its kind of rope.
void packages(Driver& driver) {
    core::store().SetStringForKey("lock_160000", "1");
    const int rope = game_ui::globalData().getGameIndexByName("ROPE");
    // Levels 0 to 11 of the first package are marked as passed before the list is opened.
    for (int level = 0; level < 12; ++level) game_ui::globalData().setGamePassLevelNew(rope, kClassicMode, 0, level);
    // Waiting makes sense only if the tap found its button.
    if (driver.tap("SelectGame/ROPE")) driver.waitFor("SelectModelPackage");
}

/// A level whose answer first has the rope catch on a peg, after the pull that makes it catch.
void catching(Driver& driver) {
    WeaveLayer* screen = openLevel(driver, 6, 1);
    if (!screen) return;
    for (const weave::Step& step : screen->puzzle().level().steps[0]) {
        const weave::Layout& layout = screen->layout();
        driver.drag({screen->toWorld((layout.board(step.a) + layout.board(step.b)) / 2.f),
                     screen->toWorld(layout.board(step.peg))});
        // Stops at the first catch, so that later steps do not pull the rope free of the state to
        // be shown.
        if (!screen->puzzle().caught().empty()) return;
    }
}

const ScreenList kScreens{
    {"weave-lesson", lesson(0)},
    {"weave-lesson-mirror", lesson(6)},
    {"weave-lesson-two", lesson(3)},
    {"weave-plain", midway(1, 30)},
    {"weave-mirror", midway(2, 40)},
    {"weave-two", midway(4, 45)},
    {"weave-catching", catching, 0.3f},
    {"weave-packages", packages, 1.5f},
    {"weave-hint-offers",
     [](Driver& driver) {
         // The packs are on offer before the hint is asked for.
         offerPacks();
         if (WeaveLayer* screen = openLevel(driver, 1, 30)) screen->showHint();
     }},
    {"weave-complete",
     [](Driver& driver) {
         if (!openLevel(driver, 1, 30)) return;
         driver.solve();
         driver.waitFor("GameOverLayer");
     },
     2.5f},
    {"weave-help", helpPageOf("ROPE", kClassicMode, 0)},
    {"weave-help-mirror", helpPageOf("ROPE", kClassicMode, 6)},
    {"weave-help-two", helpPageOf("ROPE", kClassicMode, 3)},
};

}  // namespace
}  // namespace drive
