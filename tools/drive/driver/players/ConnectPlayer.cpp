/*
 * Plays the open Connect level by turning each path of the answer into gestures, and each gesture
 * into one drag through world points. The puzzle is asked again before every path and stroke, so
 * the drawing follows the board as it stands.
 */
#include "drive/driver/players/ConnectPlayer.h"

#include "drive/driver/Driver.h"
#include "games/connect/FlowLayer.h"
#include "games/connect/view/BoardView.h"

namespace drive {

Vec2 pointOf(const FlowLayer& screen, flow::Target target) {
    return screen.view().toWorld(screen.view().centreOf(target));
}

void drawPath(Driver& driver, const FlowLayer& screen, const flow::Path& path) {
    for (const flow::Gesture& gesture : flow::gesturesFor(screen.puzzle().board(), path)) {
        // Whether a stroke may start depends on what earlier strokes left on the board, so this is
        // checked just before drawing.
        if (!screen.puzzle().canStart(gesture.front())) continue;
        std::vector<Vec2> points;
        for (const flow::Target target : gesture) points.push_back(pointOf(screen, target));
        // A path on the far side of a warp takes one more move to get past.
        if (gesture.back().warpCell) points.push_back(points.back() + Vec2(1, 1));
        driver.drag(points);
    }
}

Status playConnect(Driver& driver, IGameBase& puzzle) {
    const auto* screen = dynamic_cast<FlowLayer*>(&puzzle);
    if (!screen) return fail("the open puzzle is not Connect");
    for (const flow::Path& path : screen->puzzle().level().answer) {
        // Once the board is solved the remaining paths are passed over, and no more touches reach
        // it.
        if (!screen->isSolved()) drawPath(driver, *screen, path);
    }
    return {};
}

}  // namespace drive
