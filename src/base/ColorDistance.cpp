/*
 * Measures how different colours look and picks rims that stand out. Each measure first turns the
 * stored channels into linear light; `deltaE` goes on to L*a*b*, `contrast` to luminance, and
 * `seenWith` mixes the light and encodes it again. `tellApart` compares the pair as it is and
 * under each deficiency, while `rimFor` searches by contrast alone.
 */
#include "base/ColorDistance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace colors {
namespace {

using Triple = std::array<double, 3>;

// Degrees in one radian: multiply to get degrees, divide to get back to radians.
constexpr double kDegrees = 180 / std::numbers::pi;

/// A channel's light, from 0 to 1. Each of the 256 is worked out once: a board that checks its colours' contrast as
/// a finger moves asks for them in every frame.
double linear(std::uint8_t channel) {
    static const std::array<double, 256> kLinear = [] {
        std::array<double, 256> values{};
        for (size_t i = 0; i < values.size(); ++i) {
            const double c = static_cast<double>(i) / 255.0;
            values[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    return kLinear[channel];
}

// The inverse of `linear`. The clamp matters because the simulation matrices can leave the range:
// full green under the first one gives a red of 1.052583 and a blue of -0.048116, which become 255
// and 0.
std::uint8_t encoded(double value) {
    const double v = std::clamp(value, 0.0, 1.0);
    const double c = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(c * 255));
}

Triple linearOf(Color color) {
    return {linear(color.r), linear(color.g), linear(color.b)};
}

/// CIE L*a*b* under D65.
Triple labOf(Color color) {
    const auto [r, g, b] = linearOf(color);
    // Dividing by the white point brings white to about 1 on each axis, so greys get a and b near
    // 0. The weights for y already add up to about 1.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    // The cube root is too steep near zero, so a straight line takes over there; the two meet at
    // the threshold.
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// Grey has no hue and gets 0. Negative angles are turned round, so -90 becomes 270.
double hueOf(double b, double a) {
    if (a == 0 && b == 0) return 0;
    const double h = std::atan2(b, a) * kDegrees;
    return h < 0 ? h + 360 : h;
}

double cosine(double degrees) {
    return std::cos(degrees / kDegrees);
}

/// Machado, Oliveira and Fernandes' matrices at full severity, on linear light.
constexpr std::array<std::array<double, 9>, 3> kSimulations{{
    {0.152286, 1.052583, -0.204868, 0.114503, 0.786281, 0.099216, -0.003882, -0.048116, 1.051998},
    {0.367322, 0.860646, -0.227968, 0.280085, 0.672501, 0.047413, -0.011820, 0.042940, 0.968881},
    {1.255528, -0.076749, -0.178779, -0.078411, 0.930809, 0.147602, 0.004733, 0.691367, 0.303900},
}};

double luminance(Color color) {
    const auto [r, g, b] = linearOf(color);
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

}  // namespace

float deltaE(Color first, Color second) {
    const auto [l1, a1, b1] = labOf(first);
    const auto [l2, a2, b2] = labOf(second);
    const double chroma = (std::hypot(a1, b1) + std::hypot(a2, b2)) / 2;
    const double c7 = std::pow(chroma, 7);
    // Stretches a for dull colours: by half when both are grey, and by almost nothing when they
    // are vivid.
    const double g = 0.5 * (1 - std::sqrt(c7 / (c7 + std::pow(25.0, 7))));
    const double a1p = (1 + g) * a1;
    const double a2p = (1 + g) * a2;
    const double c1 = std::hypot(a1p, b1);
    const double c2 = std::hypot(a2p, b2);
    const double h1 = hueOf(b1, a1p);
    const double h2 = hueOf(b2, a2p);

    // Stays 0 when either colour is grey, as there is then no hue to compare.
    double dh = 0;
    if (c1 * c2 != 0) {
        dh = h2 - h1;
        // Takes the short way round the circle: from 350 to 10 the difference is -340, which
        // becomes 20.
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dL = l2 - l1;
    const double dC = c2 - c1;
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(dh / 2 / kDegrees);

    const double lMean = (l1 + l2) / 2;
    const double cMean = (c1 + c2) / 2;
    // With a grey its hue is 0, so the plain sum is already the other colour's hue.
    double hMean = h1 + h2;
    if (c1 * c2 != 0) {
        // The mean must lie on the short arc too. Hues 10 and 330 add up to 340 and give 350, not
        // 170; hues 350 and 20 give 5.
        hMean = std::abs(h1 - h2) <= 180 ? (h1 + h2) / 2 : h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * cosine(hMean - 30) + 0.24 * cosine(2 * hMean) + 0.32 * cosine(3 * hMean + 6) -
                     0.20 * cosine(4 * hMean - 63);
    // Largest at a hue of 275, in the blues, and fades quickly on both sides. It feeds only `rt`,
    // which ties the chroma and hue differences together.
    const double turn = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double cm7 = std::pow(cMean, 7);
    const double rc = 2 * std::sqrt(cm7 / (cm7 + std::pow(25.0, 7)));
    // Is 1 at a lightness of 50 and grows towards black and white, where the same step in
    // lightness counts for less.
    const double sl = 1 + 0.015 * (lMean - 50) * (lMean - 50) / std::sqrt(20 + (lMean - 50) * (lMean - 50));
    const double sc = 1 + 0.045 * cMean;
    const double sh = 1 + 0.015 * cMean * t;
    const double rt = -std::sin(2 * turn / kDegrees) * rc;
    const double l = dL / sl;
    const double c = dC / sc;
    const double h = dH / sh;
    return static_cast<float>(std::sqrt(l * l + c * c + h * h + rt * c * h));
}

Color seenWith(Vision vision, Color color) {
    // The matrices must stay in the order of `Vision`, whose value is the index.
    const auto& m = kSimulations[static_cast<int>(vision)];
    const auto [r, g, b] = linearOf(color);
    return {encoded(m[0] * r + m[1] * g + m[2] * b), encoded(m[3] * r + m[4] * g + m[5] * b),
            encoded(m[6] * r + m[7] * g + m[8] * b), color.a};
}

bool tellApart(Color a, Color b) {
    // A pair that fails for the full eye is refused before any simulation is worked out. A
    // difference of exactly the limit passes.
    if (deltaE(a, b) < kApart) return false;
    return std::ranges::all_of(kVisions, [&](Vision vision) {
        return deltaE(seenWith(vision, a), seenWith(vision, b)) >= kApartWithDeficiency;
    });
}

float contrast(Color a, Color b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. The 0.05
    // keeps the divisor above zero: white against black is 1.05 / 0.05, or 21.
    return static_cast<float>((std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05));
}

std::optional<Color> rimFor(Color color, Color floor) {
    return rimFor(color, std::span(&floor, 1));
}

std::optional<Color> rimFor(Color color, std::span<const Color> floors) {
    const auto clearOfAll = [&](Color shown) {
        return std::ranges::all_of(floors, [&](Color floor) { return contrast(shown, floor) >= kPieceContrast; });
    };
    const auto leastContrast = [&](Color shown) {
        float least = std::numeric_limits<float>::max();
        for (const Color floor : floors) least = std::min(least, contrast(shown, floor));
        return least;
    };
    // Without any floors this holds at once, and no rim is given.
    if (clearOfAll(color)) return std::nullopt;
    // Away from the floors: dark on light ones, light on dark ones, whichever can reach the contrast with all.
    const Color away = leastContrast(Color::black()) >= leastContrast(Color::white()) ? Color::black() : Color::white();
    constexpr int kSteps = 40;
    // Moves a fortieth of the way at a time and stops at the first colour that clears all floors,
    // which keeps the rim close to the piece.
    for (int step = 1; step <= kSteps; ++step) {
        const Color rim = color.mixed(away, static_cast<float>(step) / kSteps);
        // Mixing with an opaque colour also shifts the alpha, so the piece's own is put back.
        if (clearOfAll(rim)) return rim.withAlpha(color.a);
    }
    // Reached when even the far end falls short of some floor. One floor cannot cause that, since
    // black or white always has a contrast above 4 with it, but a black and a white floor together
    // do.
    return away.withAlpha(color.a);
}

}  // namespace colors
