#pragma once

#include "levels/shared/Family.h"

namespace levels {

/// The five level tables of Connect.
Family connectFamily();

}  // namespace levels
