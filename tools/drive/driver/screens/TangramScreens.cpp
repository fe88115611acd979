/*
 * Brings Tangram levels to chosen moments: just opened, with a first piece placed, half solved, or
 * with a piece in the air. Finished moves are played through the driver, while the carried piece
 * is moved by raw touches so that it can stay held. Levels are named by mode, package and index,
 * and the constants below are packages of the extension mode.
 */
#include "core/config/Setting.h"
#include "core/progress/GameInfo.h"
#include "drive/driver/screens/Screens.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "games/tangram/TangramLayer.h"
#include "platform/MySdkTool.h"

namespace drive {
namespace {

constexpr int kMosaicB = 1;
constexpr int kRectanglesA = 2;
constexpr int kRectanglesB = 3;
constexpr int kFigures = 5;
constexpr int kShardsB = 7;

/// The first lesson after its first piece is home.
void lesson(Driver& driver) {
    if (!driver.level("TANGRAM", kClassicMode, 0, 0)) return;
    const std::vector<frame::ProbeStroke> strokes = driver.puzzle()->solvingStrokes();
    // Only the first stroke is played; a level without strokes stays as it opened.
    if (!strokes.empty()) driver.play(strokes.front());
}

/// A lesson as it opens.
auto opening(int mode, int package) {
    return [=](Driver& driver) { driver.level("TANGRAM", mode, package, 0); };
}

/// A hint, then every other piece home.
auto halfSolved(int mode, int package, int index) {
    return [=](Driver& driver) {
        // Parts 0, 2, 4 and so on are chosen.
        openHalfSolved(driver, "TANGRAM", mode, package, index, [](int part) { return part % 2 == 0; });
    };
}

/// A piece from the right half of a two-row tray, held over the board, with the preview of where it would land.
auto carried(int mode, int package, int index) {
    return [=](Driver& driver) {
        if (!driver.level("TANGRAM", mode, package, index)) return;
        auto* screen = dynamic_cast<TangramLayer*>(driver.puzzle());
        if (!screen) return;
        const tangram::Level& level = screen->puzzle().level();
        // Two thirds along the tray, rounded down: of 9 pieces it takes index 6, the seventh. The
        // tray must not be empty.
        const int piece = level.tray[level.tray.size() * 2 / 3];
        const Vec2 from = screen->toWorld(screen->gripOf(piece));
        // The offset is added after toWorld, so it is in world units, and it keeps the piece a
        // little away from its exact home.
        const Vec2 to = screen->toWorld(screen->dropPoint(piece, level.pieces[piece].home)) + Vec2(30, -40);
        engine::Input& input = engine::Stage::get().input();
        input.touchBegan(0, from);
        driver.wait(0.1f);
        input.touchMoved(0, (from + to) / 2.f);
        driver.wait(0.1f);
        // No touchEnded follows, because letting go would end the carrying that the screen is
        // meant to show.
        input.touchMoved(0, to);
    };
}

const ScreenList kScreens{
    {"tangram-lesson", lesson},
    {"tangram-after-lesson", [](Driver& driver) { driver.level("TANGRAM", kClassicMode, 0, 1); }},
    {"tangram-picture", halfSolved(kClassicMode, 3, 20)},
    {"tangram-carried", carried(kExtensionMode, kMosaicB, 100)},
    {"tangram-shards", halfSolved(kExtensionMode, kShardsB, 120)},
    {"tangram-rect-lesson", opening(kExtensionMode, kRectanglesA)},
    {"tangram-rectangles", halfSolved(kExtensionMode, kRectanglesB, 60)},
    {"tangram-classic-lesson", opening(kExtensionMode, kFigures)},
    {"tangram-classic", halfSolved(kExtensionMode, kFigures, 40)},
    {"tangram-classic-banner",
     [](Driver& driver) {
         // The setting and the GDPR result are in place before the level opens.
         core::overrideSetting("ads", "on");
         sdkTool().mySetGDPRResult(1);
         driver.level("TANGRAM", kExtensionMode, kFigures, 149);
     }},
    {"tangram-help", helpPageOf("TANGRAM", kClassicMode, 0)},
    {"tangram-help-rect", helpPageOf("TANGRAM", kExtensionMode, kRectanglesA)},
    {"tangram-help-classic", helpPageOf("TANGRAM", kExtensionMode, kFigures)},
};

}  // namespace
}  // namespace drive
