#pragma once

#include "game_ui/progression/rules/MissionChains.h"

/// The game's own missions, over its store, its mission table and the player's progress.
class MissionLogic : public game_ui::MissionChains {
public:
    /// The instance, built on first use. Only then is the day checked.
    static MissionLogic* getInstance();
    /// Destroys the instance, when the store has been replaced or is about to go.
    static void purgeMissionLogic();

private:
    MissionLogic();
};

/// The instance: `missions().triggerTask(ChainType::Hints)`. Do not keep the reference.
inline MissionLogic& missions() {
    return *MissionLogic::getInstance();
}

/// Whether the remote configuration has missions switched on. Without them the in-game box takes their place.
bool missionsOn();
