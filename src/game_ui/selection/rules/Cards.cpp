/*
 * Decides the order and position of the package cards and, from a package's locks and trial state,
 * what covers a card and whether continuing it is a trial.
 */
#include "game_ui/selection/rules/Cards.h"

#include "frame/rules/PackageOrder.h"

namespace game_ui::selection {
namespace {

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

// With three slots the height is 802, slot 0 lies at 548 and slot 2 at 20.
float slotY(int slot, int slots) {
    return listHeight(slots) + kListMargin - (slot + 1) * kCardPitch;
}

Overlay overlayOf(const PackageAccess& access) {
    // An extension's own lock decides alone, even while the game is on trial.
    if (access.extension && access.hasOwnLock) return access.locked ? Overlay::CoinLock : Overlay::None;
    return access.gameOnTrial && access.triedByVideo && !access.videoWatched ? Overlay::TrialLock : Overlay::None;
}

bool continuesOnTrial(const PackageAccess& access) {
    if (!access.gameOnTrial) return access.locked;
    return !access.extension || (access.hasOwnLock ? access.locked : access.triedByVideo);
}

}  // namespace game_ui::selection
