#include "core/progress/GameInfo.h"
#include "drive/driver/screens/Screens.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "games/regions/ShikakuLayer.h"
#include "games/regions/ShikakuLayer_Logic.h"

namespace drive {
namespace {

template <class Screen>
Screen* openLevel(Driver& driver, int mode, int package, int index) {
    return driver.level("SHIKAKU", mode, package, index) ? dynamic_cast<Screen*>(driver.puzzle()) : nullptr;
}

auto lesson(int mode, int package, int index) {
    return [=](Driver& driver) { driver.level("SHIKAKU", mode, package, index); };
}

/// One region by a hint, every other one painted from its clue, and a finger on the way.
auto painted(int mode, int package, int index) {
    return [=](Driver& driver) {
        auto* screen = openLevel<ShikakuLayer>(driver, mode, package, index);
        if (!screen) return;
        screen->showHint();
        const regions::PaintLevel& level = screen->painting().level();
        engine::Input& input = engine::Stage::get().input();
        for (std::size_t k = 1; k < level.clues.size(); k += 2) {
            const std::vector<int>& region = level.answer[level.regionOfClue[k]];
            input.touchBegan(0, screen->toWorld(screen->centreOf(level.clues[k].cell)));
            for (const int cell : region) input.touchMoved(0, screen->toWorld(screen->centreOf(cell)));
            input.touchEnded(0, screen->toWorld(screen->centreOf(region.back())));
        }
    };
}

/// One number by a hint, every third drawn by hand, and a finger down on the next.
auto drawn(int mode, int package, int index) {
    return [=](Driver& driver) {
        auto* screen = openLevel<ShikakuLayer_Logic>(driver, mode, package, index);
        if (!screen) return;
        screen->showHint();
        const regions::ChainLevel& level = screen->chains().level();
        engine::Input& input = engine::Stage::get().input();
        for (std::size_t g = 0; g < level.answer.size(); g += 3) {
            const std::vector<int>& arm = level.answer[g];
            input.touchBegan(0, screen->toWorld(screen->centreOf(arm.front())));
            for (const int cell : arm) input.touchMoved(0, screen->toWorld(screen->centreOf(cell)));
            if (g + 3 < level.answer.size()) input.touchEnded(0, screen->toWorld(screen->centreOf(arm.back())));
        }
    };
}

const ScreenList kScreens{
    {"regions-lesson", lesson(kClassicMode, 0, 0)},
    {"regions-lesson-paths", lesson(kClassicMode, 0, 4)},
    {"regions-lesson-chains", lesson(kExtensionMode, 0, 0)},
    {"regions-lesson-pull-back", lesson(kExtensionMode, 0, 1)},
    {"regions-painting", painted(kClassicMode, 1, 20)},
    {"regions-painting-shapes", painted(kClassicMode, 3, 30)},
    {"regions-painting-giant", painted(kExtensionMode, 1, 140)},
    {"regions-painting-tower", painted(kExtensionMode, 2, 60)},
    {"regions-painting-mosaic", painted(kExtensionMode, 3, 100)},
    {"regions-chains", drawn(kExtensionMode, 0, 60)},
    {"regions-chains-large", drawn(kExtensionMode, 5, 140)},
    {"regions-help", helpPageOf("SHIKAKU", kClassicMode, 0)},
    {"regions-help-chains", helpPageOf("SHIKAKU", kExtensionMode, 0)},
};

}  // namespace
}  // namespace drive
