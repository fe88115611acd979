#pragma once

#include "base/Result.h"

namespace bench {

/// Frames of a fast drag, and of an untouched board, on the largest level of each of Connect's five boards.
Status measureConnect();

}  // namespace bench
