#pragma once

#include "base/Result.h"
#include "games/tangram/rules/Picture.h"
#include "levels/shared/Family.h"

namespace levels {

Family tangramFamily();

namespace tangram {

/// The level of a row of a picture or rectangle table.
Result<::tangram::Level> levelOf(::tangram::Board board, const Row& row);

/// Equal for levels whose pieces are those of the other moved, turned, mirrored or renumbered, whichever are fixed.
std::string identityOf(const ::tangram::Level& level);

/// Everything the game relies on: pieces of half cells joined by edges that tile the board, one cover when `unique`,
/// a tray whose pieces show apart on the screen and are each taken by a touch at their centre, a win by dropping each
/// piece home in tray order (the lesson's order) and a win by hints alone, neither at the start.
Status prove(const ::tangram::Level& level, bool unique);

}  // namespace tangram
}  // namespace levels
