#pragma once

#include <string>
#include <vector>

#include "levels/shared/Family.h"
#include "levels/shared/TableFile.h"

namespace levels {

/// One line for each level that is missing, stray, unproven, a copy of another or of one of `taken`, or easier than the
/// one before it in its batch. Empty when the table is sound. Adds the table's levels to `taken`.
std::vector<std::string> verify(const Table& table, const Rows& rows, int jobs, Taken& taken);

/// The same for a table alone.
std::vector<std::string> verify(const Table& table, const Rows& rows, int jobs);

/// Adds the levels of a table to `taken`. Fails on a level that does not rate.
Status take(const Table& table, const Rows& rows, int jobs, Taken& taken);

/// The levels of the tables of `family` before `table`, as they stand under `folder`.
Result<Taken> takenBefore(const Family& family, const Table& table, const std::string& folder, int jobs);

/// A line for each package with the measures of its first five levels, then the least, median and greatest of every
/// measure.
Result<std::string> report(const Family& family, const Table& table, const Rows& rows, int jobs);

}  // namespace levels
