/*
 * Picks a card's colour by wrapping the package number round one of two palettes. Extension
 * packages and the four listed games share the nine-colour palette; the rest use the seven-colour
 * one.
 */
#include "core/progress/PackageColors.h"

#include <algorithm>
#include <array>

namespace core {
namespace {

constexpr std::array kClassicColors{0xf16f50, 0xa2cc66, 0x66a4cc, 0x9085e4, 0xd797e9, 0xe8b80f, 0x66ccba};
constexpr std::array kExtensionColors{0xf16f50, 0xe8b80f, 0xa2cc66, 0x66ccba, 0x66a4cc,
                                      0x9085e4, 0xd797e9, 0xff77a4, 0xff6969};
constexpr std::array<std::string_view, 4> kGamesInExtensionColors{"UNROLL", "UNBLOCK", "FOLDING", "SPLAT"};

}  // namespace

Color cardColor(std::string_view game, bool extension, int package) {
    if (extension || std::ranges::count(kGamesInExtensionColors, game) > 0) {
        // Package 9 wraps to index 0 here, but to index 2 in the classic palette.
        return Color::hex(kExtensionColors[package % kExtensionColors.size()]);
    }
    return Color::hex(kClassicColors[package % kClassicColors.size()]);
}

}  // namespace core
