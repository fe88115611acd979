/*
 * Turns the stored count of solved levels into the figures on the popup and, on closing, into
 * coins. Both steps read the count afresh from the same key, so the payout follows the count at
 * closing time and not the one shown.
 */
#include "game_ui/rewards/IngameBoxLayer.h"

#include <fmt/core.h>

#include "core/state/Messages.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/widgets/LoadingBar.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/rewards/rules/BoxProgress.h"

namespace game_ui {
namespace {

using rewards::BoxProgress;

constexpr Key<int> kCoinsTakenFromBoxes{"id_79"};

BoxProgress storedProgress() {
    return BoxProgress(core::store().get(key::kInGameBoxSteps));
}

}  // namespace

bool IngameBoxLayer::init() {
    if (!open({.layout = "version6.0/InGameBoxTip.csb", .layer = "IngameBoxLayer", .back = msg::kInGameBoxBack}))
        return false;
    onTap("ok", [this] { dismiss(); }, {.sound = Sfx::Close});
    setProgress();
    return true;
}

void IngameBoxLayer::setProgress() {
    const BoxProgress progress = storedProgress();
    // Below one full box coins() is 0, so the worth of one box is shown instead: 7 levels give 25
    // coins and "7/10".
    setFixedText(get("coinnum"), std::to_string(std::max(progress.coins(), BoxProgress::kCoinsPerBox)));
    setFixedText(get("progressNum"), fmt::format("{}/{}", progress.levels(), progress.goal()));
    get<engine::LoadingBar>("progress").setPercent(progress.percent());
    if (progress.fullBoxes() > 0) setTextKey(get("ok/str"), "getcoin_claim");
}

void IngameBoxLayer::dismiss() {
    const BoxProgress progress = storedProgress();
    if (m_backFunc && progress.fullBoxes() > 0) {
        UserFileData& store = core::store();
        // Read before the transaction, because the callback needs the old balance. With 23 levels
        // stored, the transaction leaves 3 and adds 50 coins.
        const int before = store.get(key::kCoins);
        store.transaction([&] {
            store.set(key::kInGameBoxSteps, progress.leftOver());
            store.add(key::kCoins, progress.coins());
            store.add(kCoinsTakenFromBoxes, progress.coins());
        });
        m_backFunc(before, progress.coins());
    }
    close();
}

}  // namespace game_ui
