#include "bench/Benchmark.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bench {

void report(std::string_view name, double value, std::string_view unit) {
    fmt::print("{} {:g} {}\n", name, std::round(value * 100) / 100, unit);
    std::fflush(stdout);
}

double percentile(std::vector<double> samples, double percent) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    const auto rank = static_cast<size_t>(std::ceil(samples.size() * percent / 100));
    return samples[std::clamp<size_t>(rank, 1, samples.size()) - 1];
}

}  // namespace bench
