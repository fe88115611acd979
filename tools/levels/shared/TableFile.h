#pragma once

#include <map>
#include <string>

#include "levels/shared/Family.h"

namespace levels {

/// The levels of one table, by id.
using Rows = std::map<int, Row>;

/// Reads a table's file under `folder`. Fails on a row without an id of its own or with the wrong number of columns.
Result<Rows> readTable(const Table& table, const std::string& folder);

/// Replaces a table's file under `folder`: a line of column names, then a line for each level.
Status writeTable(const Table& table, const Rows& rows, const std::string& folder);

}  // namespace levels
