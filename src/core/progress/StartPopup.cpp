/*
 * Chooses at most one pop-up for the home screen from stored state. The order of the checks is the
 * priority, and each returns at once, so a lower pop-up keeps its state until a later call reaches
 * it.
 */
#include "core/progress/StartPopup.h"

#include "core/progress/RewardDay.h"
#include "core/services/ProgressionHooks.h"
#include "core/store/StoredDate.h"
#include "core/store/UserFileData.h"
#include "core/util/CommonUtil.h"

namespace core {
namespace {

constexpr int kCalendarDays = 7;
/// Mode, package and level.
constexpr std::size_t kLastLevelFields = 3;

bool isUnseenNews() {
    // Either having opened this version's news or having been shown it is enough to silence it.
    return core::store().get(key::kNewsVersionOpened) < key::kCurrentNewsVersion &&
           core::store().get(key::kNewsVersionShown) < key::kCurrentNewsVersion;
}

}  // namespace

StartPopup takeDuePopup() {
    UserFileData& store = core::store();
    if (core::isRewardDay()) {
        const int step = store.get(key::kDailyRewardStep);
        // Steps below 7 belong to the calendar; from 7 on the gift box takes over.
        return step < kCalendarDays ? StartPopup::DailyReward : StartPopup::DailyGift;
    }
    if (core::progressionHooks().hasMiniGameHub() && core::isNewDaySince(key::kHubCoinsClosed)) {
        return StartPopup::HubCoins;
    }
    // Nothing is marked here, so Christmas stays due until its state is changed elsewhere.
    if (store.get(key::kChristmasState) == key::kEventDue) return StartPopup::Christmas;
    if (store.get(key::kHalloweenState) == key::kEventDue) {
        store.set(key::kHalloweenState, key::kEventShown);
        return StartPopup::Halloween;
    }
    if (isUnseenNews()) {
        store.set(key::kNewsVersionShown, key::kCurrentNewsVersion);
        return StartPopup::News;
    }
    return StartPopup::None;
}

StartPopup continuePopup() {
    const int area = core::store().get(key::kLastArea);
    if (area == key::kAreaMiniGames) return StartPopup::ContinueMiniGame;
    // A stored level counts only with exactly three parts, as in "1#2#3".
    const bool hasLevel =
        CommonUtil::StringSplitInt(core::store().get(key::kLastLevel), "#").size() == kLastLevelFields;
    return area == key::kAreaPuzzles && hasLevel ? StartPopup::ContinueLevel : StartPopup::None;
}

}  // namespace core
