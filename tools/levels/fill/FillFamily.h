#pragma once

#include <optional>
#include <string>

#include "games/fill/rules/Level.h"
#include "levels/shared/Family.h"

namespace levels {

/// The two tables of Fill.
Family fillFamily();

namespace filling {

/// The same for grids that are one another turned or mirrored, or with their jump pairs swapped, wherever they start.
std::string identityOf(const fill::Level& level);

/// All that the game relies on: the answer fills the grid by touches and by the hint, a stroke resumes as it was,
/// even across a jump, and a lesson is followed through its gate. A lesson also teaches what its package brings.
Status prove(const fill::Level& level, std::optional<int> lesson);

}  // namespace filling
}  // namespace levels
