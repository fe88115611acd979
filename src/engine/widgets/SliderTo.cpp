/*
 * Each step sets the bar's percent from the elapsed time, between the value read when the action
 * starts and the target. From 20 to 80 in 2 seconds, it shows 35 after half a second.
 */
#include "engine/widgets/SliderTo.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/LoadingBar.h"

namespace engine::act {

Action sliderTo(float seconds, float percent) {
    const auto start = [seconds, percent](Action::Run& run) -> Action::Step {
        auto* bar = dynamic_cast<LoadingBar*>(&run.node);
        if (!bar) return [](double) {};
        return [bar, seconds, percent, from = bar->percent()](double elapsed) {
            const float progress = seconds > 0 ? std::min(1.f, static_cast<float>(elapsed / seconds)) : 1;
            bar->setPercent(std::lerp(from, percent, progress));
        };
    };
    return {std::max(seconds, 0.f), start};
}

}  // namespace engine::act
