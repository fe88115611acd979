/*
 * Gives the playing order of the classic packages; classicPackagesBefore walks it from package 0
 * with nextClassicPackage, so both follow one order.
 */
#include "frame/rules/PackageOrder.h"

#include <algorithm>
#include <array>

namespace frame {

std::optional<int> nextClassicPackage(int package, int packageCount) {
    constexpr std::array kOrderOfSeven{0, 5, 1, 6, 2, 3, 4};
    if (package < 0 || package >= packageCount) return std::nullopt;
    if (packageCount != std::ssize(kOrderOfSeven)) {
        return package + 1 < packageCount ? std::optional(package + 1) : std::nullopt;
    }
    // The range check above ensures that the package is found, so adding 1 goes no further than
    // the end. After 5 comes 1; after 4 comes none.
    const auto next = std::ranges::find(kOrderOfSeven, package) + 1;
    return next != kOrderOfSeven.end() ? std::optional(*next) : std::nullopt;
}

std::vector<int> classicPackagesBefore(int package, int packageCount) {
    std::vector<int> before;
    // Stops at `package` or at the end of the order: of seven, package 1 gives 0 and 5.
    for (std::optional<int> earlier = 0; earlier && *earlier != package;
         earlier = nextClassicPackage(*earlier, packageCount)) {
        before.push_back(*earlier);
    }
    return before;
}

}  // namespace frame
