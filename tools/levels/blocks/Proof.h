#pragma once

#include <string>

#include "games/blocks/rules/Level.h"

namespace levels::fitting {

/// The same for levels with the same outline and the same pieces, however they are turned, mirrored or numbered, and
/// wherever the answer puts them.
std::string identityOf(const blocks::Level& level);

/// On the smallest screen, the pieces lie on the tray and apart, and the board is clear of the tray and of the title.
Status checkLayout(const blocks::Level& level);

/// The tutorial's hand starts on the piece that it means, at every step.
Status checkLesson(const blocks::Level& level);

/// Checks the layout, and that the level is won by dragging the pieces of its answer and by hints alone.
Status prove(const blocks::Level& level);

}  // namespace levels::fitting
