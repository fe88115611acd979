#pragma once

#include "levels/shared/Family.h"
#include "levels/shared/TableFile.h"

namespace levels {

/// Makes every level of a table: no two alike nor like one of `taken`, and each batch a ramp of difficulty.
/// Each draft is seeded by the table's name and its own number, so the result does not depend on `jobs`.
/// Fails when a batch keeps drafting nothing new.
Result<Rows> generate(const Table& table, int jobs, const Taken& taken = {});

/// Makes a table of `family` as `levels generate` does: no level like one of the family's tables before it, as they
/// stand under `folder`.
Result<Rows> generateInFamily(const Family& family, const Table& table, const std::string& folder, int jobs);

}  // namespace levels
