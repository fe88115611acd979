#pragma once

#include <cstdint>

/// An sRGB colour with straight alpha. A node's tint uses only red, green and blue.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
    }

    /// From channels of 0 to 255; anything else is clamped.
    static constexpr Color rgb(int r, int g, int b, int a = 255) {
        return {channel(r), channel(g), channel(b), channel(a)};
    }

    static constexpr Color white() { return {}; }
    static constexpr Color black() { return hex(0); }

    constexpr Color withAlpha(int alpha) const { return {r, g, b, channel(alpha)}; }

    /// The colour `t` of the way from this one to `other`.
    constexpr Color mixed(Color other, float t) const {
        const auto mix = [t](int from, int to) { return static_cast<int>(from + (to - from) * t + 0.5f); };
        return rgb(mix(r, other.r), mix(g, other.g), mix(b, other.b), mix(a, other.a));
    }

    /// This colour seen through a tint.
    constexpr Color operator*(Color tint) const {
        return rgb(r * tint.r / 255, g * tint.g / 255, b * tint.b / 255, a * tint.a / 255);
    }

    constexpr bool operator==(const Color&) const = default;

private:
    static constexpr std::uint8_t channel(int value) { return value < 0 ? 0 : value > 255 ? 255 : value; }
};
