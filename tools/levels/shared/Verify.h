#pragma once

#include <string>
#include <vector>

#include "levels/shared/Family.h"
#include "levels/shared/TableFile.h"

namespace levels {

/// One line for each level that is missing, stray, unproven, a copy of another or easier than the one before it in
/// its batch. Empty when the table is sound.
std::vector<std::string> verify(const Table& table, const Rows& rows, int jobs);

/// A line for each package with the least, median and greatest of every measure.
Result<std::string> report(const Family& family, const Table& table, const Rows& rows, int jobs);

}  // namespace levels
