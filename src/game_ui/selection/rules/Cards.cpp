#include "game_ui/selection/rules/Cards.h"

#include <algorithm>
#include <array>

#include "frame/rules/PackageOrder.h"

namespace game_ui::selection {
namespace {

constexpr std::array kClassicColors{0xf16f50, 0xa2cc66, 0x66a4cc, 0x9085e4, 0xd797e9, 0xe8b80f, 0x66ccba};
constexpr std::array kExtensionColors{0xf16f50, 0xe8b80f, 0xa2cc66, 0x66ccba, 0x66a4cc,
                                      0x9085e4, 0xd797e9, 0xff77a4, 0xff6969};
constexpr std::array<std::string_view, 4> kGamesInExtensionColors{"UNROLL", "UNBLOCK", "FOLDING", "SPLAT"};

constexpr float kCardPitch = 264;
constexpr float kListMargin = 10;

}  // namespace

std::vector<int> slotOrder(bool extension, int packages) {
    std::vector<int> order;
    for (int package = 0; std::ssize(order) < packages;) {
        order.push_back(package);
        package = extension ? package + 1 : frame::nextClassicPackage(package, packages).value_or(0);
    }
    return order;
}

float listHeight(int slots) {
    return slots * kCardPitch + kListMargin;
}

float slotY(int slot, int slots) {
    return listHeight(slots) + kListMargin - (slot + 1) * kCardPitch;
}

Color cardColor(std::string_view game, bool extension, int package) {
    if (extension || std::ranges::count(kGamesInExtensionColors, game) > 0) {
        return Color::hex(kExtensionColors[package % kExtensionColors.size()]);
    }
    return Color::hex(kClassicColors[package % kClassicColors.size()]);
}

Overlay overlayOf(const PackageAccess& access) {
    if (access.extension && access.hasOwnLock) return access.locked ? Overlay::CoinLock : Overlay::None;
    return access.gameOnTrial && access.triedByVideo && !access.videoWatched ? Overlay::TrialLock : Overlay::None;
}

bool continuesOnTrial(const PackageAccess& access) {
    if (!access.gameOnTrial) return access.locked;
    return !access.extension || (access.hasOwnLock ? access.locked : access.triedByVideo);
}

}  // namespace game_ui::selection
