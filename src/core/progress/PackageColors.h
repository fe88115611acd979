#pragma once

#include <string_view>

#include "base/Color.h"

namespace core {

/// The colour of a package's card, wherever it is shown. `game` is a logic name.
Color cardColor(std::string_view game, bool extension, int package);

}  // namespace core
