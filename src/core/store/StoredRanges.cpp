#include "core/store/StoredRanges.h"

#include <algorithm>
#include <limits>

#include "core/store/Keys.h"
#include "core/util/CommUtils.h"

namespace core {
namespace {

struct Range {
    const Key<int>& key;
    int least;
    int most = std::numeric_limits<int>::max();
};

/// Coins are only ever paid when there are enough, and the level and its experience only rise. Their sums stop at the
/// top of an int, which is therefore within reach.
const Range kRanges[] = {
    {key::kCoins, 0},
    {key::kPlayerLevel, 0},
    {key::kLevelExp, 0},
};

}  // namespace

int keepNumbersInRange(SaveEntries& entries) {
    int changed = 0;
    for (const Range& range : kRanges) {
        const auto found = entries.find(range.key.name);
        if (found == entries.end()) continue;
        const int stored = CommUtils::stringToInt(found->second);
        const int kept = std::clamp(stored, range.least, range.most);
        // A number written otherwise, such as "+5" or "7 ", is left to the readers, which read it as the same number.
        if (kept == stored) continue;
        found->second = std::to_string(kept);
        ++changed;
    }
    return changed;
}

}  // namespace core
