#pragma once

#include "core/store/SaveRecords.h"

namespace core {

/// Brings each stored number that play keeps within a range back into it, so that an edited or damaged save cannot
/// show or spend what no player can hold, such as coins below 0. Numbers within their range stay as they are.
/// Answers how many were changed.
int keepNumbersInRange(SaveEntries& entries);

}  // namespace core
