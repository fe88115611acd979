#pragma once

#include "base/NumberList.h"
#include "levels/shared/Family.h"

namespace levels {

/// Reads a row of four columns whose first is the side of a square board, as `Level::parse({side, a, b, c})` takes it.
template <class Level>
Result<Level> readSideFirst(const Row& row) {
    if (row.size() != 4) return fail("{} columns", row.size());
    const auto side = parseNumber(row[0]);
    if (!side) return side.failure();
    return Level::parse({*side, row[1], row[2], row[3]});
}

}  // namespace levels
