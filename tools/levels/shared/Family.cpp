/*
 * Lays out the ids of the packages and lists them in the order of play, which need not be
 * ascending.
 */
#include "levels/shared/Family.h"

namespace levels {
namespace {

constexpr int kClassicCount = 50;
constexpr int kExtensionCount = 150;

}  // namespace

std::vector<int> Table::ids() const {
    std::vector<int> all;
    for (const Package& package : packages) {
        for (int index = 0; index < package.count; ++index) all.push_back(package.firstId + index);
    }
    return all;
}

std::vector<Package> classicPackages() {
    std::vector<Package> packages;
    // The number fixes the ids and the list fixes the order of play: package 5 starts at id 250
    // but is played second.
    for (const int number : {0, 5, 1, 6, 2, 3, 4}) {
        packages.push_back({fmt::format("classic {}", number), number * kClassicCount, kClassicCount});
    }
    return packages;
}

std::vector<Package> extensionPackages(const std::vector<int>& numbers) {
    std::vector<Package> packages;
    for (const int number : numbers) {
        // Ids follow the position in the list, not the number: {4, 3} gives extension 4 the ids
        // from 0 and extension 3 those from 150.
        const int firstId = static_cast<int>(packages.size()) * kExtensionCount;
        packages.push_back({fmt::format("extension {}", number), firstId, kExtensionCount});
    }
    return packages;
}

}  // namespace levels
