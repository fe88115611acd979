#pragma once

#include "engine/scene/Node.h"
#include "game_ui/progression/rules/ChainType.h"

struct TaskChainState;

namespace game_ui {

/// Where a mission's button leads while the mission runs. Any other value is a game's logic name.
namespace go_target {
inline constexpr char kNowhere[] = "NULL";
inline constexpr char kShare[] = "Share";
inline constexpr char kLastGame[] = "Last";
inline constexpr char kDailyGame[] = "XXXX";
inline constexpr char kHome[] = "Home";
}  // namespace go_target

/// A row of the mission screen with the chain's icon, named "chain<number>". Its button is "ok".
engine::Ref<engine::Node> createMissionRow(ChainType chain);

/// Shows the chain's current mission in its row.
void fillMissionRow(engine::Node& row, const TaskChainState& chain);

/// Colours a plate of the mission screen: lit when there is something to claim, else idle.
void lightClaimPlate(engine::Node& plate, bool claimable);

}  // namespace game_ui
