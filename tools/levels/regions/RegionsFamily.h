#pragma once

#include "levels/shared/Family.h"

namespace levels {

/// Region painting in five tables, and number chains in one.
Family regionsFamily();

}  // namespace levels
