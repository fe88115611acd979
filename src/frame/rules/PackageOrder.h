#pragma once

#include <optional>
#include <vector>

namespace frame {

/// The classic package played after `package` in a game that has `packageCount` of them, or none
/// after the last. Seven packages go 0, 5, 1, 6, 2, 3, 4; any other number go in order.
std::optional<int> nextClassicPackage(int package, int packageCount);

/// The classic packages that a player meets before `package`, in their order of play.
std::vector<int> classicPackagesBefore(int package, int packageCount);

}  // namespace frame
