#pragma once

#include <string_view>

#include "engine/scene/Ref.h"
#include "minigames/base/SubGameBase.h"

namespace minigames {

/// The mini game of that name, built with no arguments: it reads its saved run, its best, its tutorial key and the
/// theme itself. Null for a name that is no mini game, or a game that could not start.
engine::Ref<SubGameBase> createSubGame(std::string_view name);

}  // namespace minigames
