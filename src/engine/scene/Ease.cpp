/*
 * Turns time into progress by way of a table: each `Ease` selects a base curve and the side from
 * which to play it. `eased` settles both ends itself, then uses the curve as it is, turned about,
 * or half and half.
 */
#include "engine/scene/Ease.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

using Curve = float (*)(float);

float linear(float t) {
    return t;
}
float hold(float) {
    return 0;
}
float sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float quad(float t) {
    return t * t;
}
float cubic(float t) {
    return t * t * t;
}
float expo(float t) {
    // Gives about 0.001 at t = 0, so the exact start comes from `eased`.
    return std::exp2(10 * (t - 1));
}
float elastic(float t) {
    return -expo(t) * std::sin((t - 1.075f) * 2 * kPi / 0.3f);
}

float back(float t) {
    constexpr float kOvershoot = 1.70158f;
    // Dips below 0 on the way: t = 0.5 gives about -0.088.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall, then three ever lower parabolas.
float bounce(float t) {
    const float x = t * 2.75f;
    // Neighboring arcs meet at 1. The second spans x from 1 to 2 and is lowest, 0.75, at 1.5.
    const auto arc = [x](float peakAt, float peak) { return (x - peakAt) * (x - peakAt) + 1 - peak; };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 1 / 4.f);
    return x < 2.5f ? arc(2.25f, 1 / 16.f) : arc(2.625f, 1 / 64.f);
}

enum class Side { AsIs, Mirrored, Both };

struct Row {
    Curve curve;
    Side side;
};

// In the order of Ease.
constexpr Row kRows[] = {
    {linear, Side::AsIs},    {sine, Side::AsIs},     {sine, Side::Mirrored}, {sine, Side::Both},
    {quad, Side::AsIs},      {quad, Side::Mirrored}, {quad, Side::Both},     {cubic, Side::AsIs},
    {cubic, Side::Mirrored}, {cubic, Side::Both},    {expo, Side::AsIs},     {expo, Side::Mirrored},
    {back, Side::AsIs},      {back, Side::Mirrored}, {back, Side::Both},     {elastic, Side::Mirrored},
    {bounce, Side::AsIs},    {hold, Side::AsIs},
};
// Catches a missing row, but not two that are swapped.
static_assert(std::size(kRows) == static_cast<int>(Ease::Hold) + 1);

}  // namespace

float eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const Row& row = kRows[static_cast<int>(ease)];
    if (row.side == Side::AsIs) return row.curve(t);
    if (row.side == Side::Mirrored) return 1 - row.curve(1 - t);
    // For `quad`, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? row.curve(2 * t) / 2 : 1 - row.curve(2 - 2 * t) / 2;
}

}  // namespace engine
