/*
 * Works out the seconds left of the timed gates and offers from start times kept in the store, not
 * from a running counter, so time also passes while the game is closed. The gates and the starter
 * box share secondsLeft. The unlock discount has its own path: one stored text holds the start
 * times of all games, and a separate key names the game on offer.
 */
#include "core/progress/CountDowns.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "core/util/CommUtils.h"
#include "core/util/CommonUtil.h"

namespace core {
namespace {

/// Pairs "name,time,name,time": when the coin-unlock discount was last offered for each game.
constexpr Key<std::string> kUnlockOfferTimes{"id_84"};

/// What a gate does while no start time is stored.
enum class Unstarted { StartsNow, IsOpen };

/// A start ahead of the clock gives the full length. `key::kGateOpen` needs no case: it is a time long past.
int secondsLeft(const Key<std::int64_t>& startKey, int length, Unstarted unstarted, std::int64_t now) {
    const std::int64_t start = core::store().get(startKey);
    // With start 1000 and length 3600, now 1600 gives 3000, and now 5000 gives -400, raised to 0.
    // The clamp runs in 64 bits before the cast, so a start long past cannot overflow the int.
    if (start != 0) return static_cast<int>(std::clamp<std::int64_t>(start + length - now, 0, length));
    if (unstarted == Unstarted::IsOpen) return 0;
    // Stored at once, so that later calls count from this moment instead of starting again.
    core::store().set(startKey, now);
    return length;
}

std::map<std::string, std::string, std::less<>> unlockOfferTimes() {
    const auto pieces = CommonUtil::StringSplitString(core::store().get(kUnlockOfferTimes), ",");
    std::map<std::string, std::string, std::less<>> times;
    // A last name without a time is left out. If a name occurs twice, emplace keeps the first
    // pair.
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) times.emplace(pieces[i], pieces[i + 1]);
    return times;
}

}  // namespace

void CountDowns::checktime(std::int64_t now) {
    m_adCountDown = secondsLeft(key::kAdGateStart, kAdGateSeconds, Unstarted::StartsNow, now);
}

void CountDowns::checktime_shop(std::int64_t now) {
    m_shopVideoCountDown = secondsLeft(key::kShopVideoGateStart, kShopVideoGateSeconds, Unstarted::StartsNow, now);
}

void CountDowns::checktime_gift(std::int64_t now) {
    m_giftCountDown = secondsLeft(key::kGiftTakenTime, kGiftGateSeconds, Unstarted::IsOpen, now);
}

void CountDowns::checktime_hit(std::int64_t now) {
    m_hintOffCountDown = secondsLeft(key::kHintOffStart, kHintOffSeconds, Unstarted::IsOpen, now);
    // The flag is only raised here; when no time is left it stays as it was.
    if (m_hintOffCountDown > 0) m_ifHintOffRunning = true;
}

void CountDowns::checktime_newplayerbox(std::int64_t now) {
    // Leaves before secondsLeft, which would otherwise store a start time for a box that is not on
    // offer yet.
    if (!core::store().get(key::kNewPlayerBoxOnOffer)) return;
    const int left = secondsLeft(key::kNewPlayerBoxStart, kNewPlayerBoxSeconds, Unstarted::StartsNow, now);
    if (left > 0) {
        m_newPlayerBoxCountDown = left;
    } else {
        core::store().set(key::kNewPlayerBoxOnOffer, false);
    }
}

void CountDowns::checkUnlockGameBoxTime(std::int64_t now) {
    // Set first, so that each way out without a running discount leaves -1.
    m_unlockGameBoxTime = -1;
    const std::string game = core::store().get(key::kUnlockOfferGame);
    if (game == key::kNoUnlockOffer) return;
    const std::int64_t start = getGameUnlockOffTipTime(game);
    const std::int64_t elapsed = now - start;
    // With 3600 seconds gone, 39600 of the 43200 are left. Unlike in secondsLeft, a start ahead of
    // the clock ends the offer.
    if (start != -1 && elapsed > 0 && elapsed < kUnlockOfferSeconds) {
        m_unlockGameBoxTime = kUnlockOfferSeconds - static_cast<int>(elapsed);
    } else {
        core::store().set(key::kUnlockOfferGame, key::kNoUnlockOffer);
    }
}

std::int64_t CountDowns::getGameUnlockOffTipTime(std::string_view game) {
    const auto times = unlockOfferTimes();
    const auto found = times.find(game);
    return found == times.end() ? -1 : CommUtils::stringToInt64(found->second);
}

void CountDowns::saveGameUnlockOffTipTime(std::string_view game, std::int64_t time) {
    auto times = unlockOfferTimes();
    times[std::string(game)] = std::to_string(time);
    std::string list;
    // Each pair ends with a comma and the last one is cut off below. The list has at least the
    // pair just set, so pop_back has something to remove. A game name must not contain a comma, or
    // the pairs would shift when read back.
    for (const auto& [name, offered] : times) list += name + ',' + offered + ',';
    list.pop_back();
    core::store().set(kUnlockOfferTimes, list);
}

}  // namespace core
