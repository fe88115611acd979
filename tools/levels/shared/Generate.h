#pragma once

#include "levels/shared/Family.h"
#include "levels/shared/TableFile.h"

namespace levels {

/// Makes every level of a table: no two alike, and each batch a ramp of difficulty.
/// Each draft is seeded by the table's name and its own number, so the result does not depend on `jobs`.
/// Fails when a batch keeps drafting nothing new.
Result<Rows> generate(const Table& table, int jobs);

}  // namespace levels
