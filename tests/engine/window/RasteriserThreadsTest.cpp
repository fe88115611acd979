/*
 * Checks a table of window sizes, core counts and choices against what `rasteriserThreads` returns
 * for each row.
 */
#include <gtest/gtest.h>

#include "engine/window/RasteriserThreads.h"

namespace engine {
namespace {

TEST(RasteriserThreads, FewForASmallWindowMoreForALargeOneNoneOverThePlayersChoice) {
    const struct {
        int width, height, cores;
        // Null and "" both mean no choice. With "15" or "1" the result is `std::nullopt`, though
        // 540 x 960 would otherwise get 2.
        const char* chosen;
        std::optional<int> threads;
    } cases[] = {
        {540, 960, 15, nullptr, 2},         {270, 480, 15, "", 2},
        {1080, 1920, 15, nullptr, 4},       {2160, 3840, 15, nullptr, 8},
        {2160, 3840, 3, nullptr, 3},        {540, 960, 1, nullptr, 1},
        {540, 960, 15, "15", std::nullopt}, {1080, 1920, 15, "1", std::nullopt},
    };
    for (const auto& [width, height, cores, chosen, threads] : cases) {
        EXPECT_EQ(rasteriserThreads(width, height, cores, chosen), threads) << width << " x " << height;
    }
}

}  // namespace
}  // namespace engine
