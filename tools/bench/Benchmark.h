#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "FamilyList.h"
#include "base/Result.h"

namespace bench {

/// A group of figures that are measured together. Each runs in a process of its own, so that it starts cold and its
/// memory is its own.
struct Benchmark {
    std::string_view name;
    Status (*run)();
};

/// The logic names of every family's game, in the order of the family list.
inline constexpr const char* kFamilyGames[] = {
#define ZN_GAME_NAME(folder, game) game,
    ZN_FAMILIES(ZN_GAME_NAME)
#undef ZN_GAME_NAME
};

/// Prints one `name value unit` line.
void report(std::string_view name, double value, std::string_view unit);

/// The value that `percent` of the samples do not exceed; 0 without samples.
double percentile(std::vector<double> samples, double percent);

/// One figure over several screens, levels or games: its worst, where it was found, and its median.
class Spread {
public:
    void add(double sample, std::string_view where);
    double worst() const { return m_worst; }
    const std::string& where() const { return m_where; }
    double median() const { return percentile(m_samples, 50); }
    /// Reports the worst as `name` and the median as `name` with "_median", and says where the worst was found.
    void print(std::string_view name, std::string_view unit) const;

private:
    double m_worst = 0;
    std::string m_where;
    std::vector<double> m_samples;
};

}  // namespace bench
