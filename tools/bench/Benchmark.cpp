/*
 * Turns samples into printed figures, with the spread's median and worst going out through the
 * same report.
 */
#include "bench/Benchmark.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/Log.h"

namespace bench {

void report(std::string_view name, double value, std::string_view unit) {
    fmt::print("{} {:g} {}\n", name, std::round(value * 100) / 100, unit);
    // Flushed so that the line is out even if the process then ends abruptly.
    std::fflush(stdout);
}

double percentile(std::vector<double> samples, double percent) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    // The nearest rank, counted from 1: the median of five samples has rank 3, index 2. Zero
    // percent gives rank 0, which the clamp raises to 1.
    const auto rank = static_cast<size_t>(std::ceil(samples.size() * percent / 100));
    return samples[std::clamp<size_t>(rank, 1, samples.size()) - 1];
}

void Spread::add(double sample, std::string_view where) {
    // The first sample counts whatever its sign; of equal ones the earlier keeps its place.
    if (m_samples.empty() || sample > m_worst) {
        m_worst = sample;
        m_where = where;
    }
    m_samples.push_back(sample);
}

void Spread::print(std::string_view name, std::string_view unit) const {
    report(name, m_worst, unit);
    report(fmt::format("{}_median", name), median(), unit);
    Log::info("{} is worst on {}, of {}", name, m_where, m_samples.size());
}

}  // namespace bench
