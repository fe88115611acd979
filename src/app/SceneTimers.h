#pragma once

#include "engine/scene/Node.h"

namespace app {

/// The main scene's clocks: the hint discount, the daily allowance of videos, and the reports that follow its start.
class SceneTimers : public engine::Node {
public:
    bool init();

    /// Counts the hint discount down, beginning at once.
    void startHintCountDown();
    /// Has the day's first start reported in half a minute. Only a run's first scene asks for this.
    void scheduleFirstOpenReport();

private:
    void checkVideoNum();
};

}  // namespace app
