#pragma once

#include "core/services/ProgressionHooks.h"
#include "engine/scene/Notifications.h"

namespace app {

/// Connects the locks, the missions and the mini-game hub to the layers below them and to the puzzle table, for as
/// long as it lives.
class ProgressionWiring : public core::ProgressionHooks {
public:
    ProgressionWiring();
    ~ProgressionWiring() override;

    void onPlayerLevelUp() override;
    void openLocksReachedBy(int playerLevel) override;
    bool hasMiniGameHub() override { return true; }

private:
    engine::Subscription m_videoWatched;
};

}  // namespace app
