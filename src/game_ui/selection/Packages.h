#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/LevelRef.h"
#include "game_ui/progression/LockDialog.h"
#include "game_ui/selection/rules/Cards.h"

// What the selection screens ask about games and packages. A `LevelRef` stands for its whole package here.
namespace game_ui::selection {

/// Reads a message's text "name,mode,package". One that names no package is logged and gives nothing.
std::optional<frame::LevelRef> readNotice(std::string_view text);

/// The package's locks and trials as they stand.
PackageAccess accessTo(const frame::LevelRef& package, bool gameOnTrial);

/// True when this build has a puzzle for the package. Otherwise it says "coming soon" on the screen.
bool checkPlayable(const frame::LevelRef& package);

/// "12/50".
std::string progressText(int passed, int levels);

/// The picture of the medal that a package of this mode earns.
const char* medalPicture(int mode);

/// Plays the winning of a medal in place of the still picture `medal`, which it hides.
void playMedal(engine::Node& medal, int mode, std::string_view animation, float scale);

}  // namespace game_ui::selection
