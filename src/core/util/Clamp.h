#pragma once

#include <cstdint>
#include <limits>

namespace core {

/// The nearest int. Stored numbers can be edited, so sums of them are formed in 64 bits and brought back with this.
constexpr int clampToInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return value < Limits::min() ? Limits::min() : value > Limits::max() ? Limits::max() : static_cast<int>(value);
}

}  // namespace core
