/*
 * Checks which names probeIndex accepts for a kind and what number it reads from them.
 */
#include <gtest/gtest.h>

#include "frame/PuzzleCore.h"

namespace {

TEST(Probe, ANameGivesItsNumberOnlyForItsOwnKind) {
    // 99999999999 does not fit a 32-bit int, so overflow must give no index rather than a wrapped
    // number.
    const std::tuple<std::string_view, std::string_view, std::optional<int>> cases[] = {
        {"cell/7", "cell", 7},     {"cell/0", "cell", 0},
        {"piece/12", "piece", 12}, {"cell/7", "piece", {}},
        {"cells/7", "cell", {}},   {"cell/", "cell", {}},
        {"cell", "cell", {}},      {"cell/-1", "cell", {}},
        {"cell/7x", "cell", {}},   {"cell/99999999999", "cell", {}},
    };
    for (const auto& [thing, kind, index] : cases) EXPECT_EQ(frame::probeIndex(thing, kind), index) << thing;
}

}  // namespace
