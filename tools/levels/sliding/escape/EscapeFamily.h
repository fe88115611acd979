#pragma once

#include "levels/shared/Family.h"

namespace levels {

/// The two tables of the sliding-block escape.
Family escapeFamily();

}  // namespace levels
