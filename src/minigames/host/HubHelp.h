#pragma once

#include <string>

#include "frame/HelpContent.h"

namespace minigames {

/// The how-to-play page of the mini game at that index of the hub, with its looping demonstration of a real move.
frame::HelpContent helpOf(int game);

/// Its title, ready to show.
std::string helpTitle(int game);

}  // namespace minigames
