/*
 * Carries a run of a mini game across its two borders: its end, which goes to the store, the host
 * and the leaderboard, and its restart from saved text. The end travels as one text that is joined
 * here and split again for the game-over screen.
 */
#include "minigames/base/SubGameBase.h"

#include <charconv>

#include "base/Log.h"
#include "core/state/Messages.h"
#include "core/store/UserFileData.h"
#include "engine/scene/Notifications.h"
#include "minigames/base/HubState.h"
#include "platform/MySdkTool.h"

int SubGameBase::announceGameOver(const Key<int>& best, int score) {
    const int before = storeBest(best, score);
    announceGameOver(score, before);
    return before;
}

int SubGameBase::storeBest(const Key<int>& best, int score) {
    const int before = core::store().get(best);
    // A score equal to the best writes nothing.
    if (before < score) core::store().set(best, score);
    return before;
}

void SubGameBase::announceGameOver(int score, int bestBefore) {
    // The flag goes down before the message, so whoever receives it already finds the hub's taps
    // blocked.
    minigames::hub().m_canClick = false;
    engine::notify(msg::kSubGameOver, minigames::gameOverText(score, bestBefore));
    sdkTool().MySubGameSubmitScore(score, minigames::hub().m_curGameIndex);
}

bool SubGameBase::restoreRun(const Key<std::string>& run, std::string_view name,
                             const std::function<Status(std::string_view)>& restore) {
    const std::string text = core::store().get(run);
    if (text.empty()) return false;
    // `text` is a local copy that ends with this call, so `restore` must not keep the view. A
    // refused text stays in the store until something overwrites it.
    if (const Status restored = restore(text); !restored) {
        Log::warning("{}: the saved run cannot be played ({}); a new one starts", name, restored.error());
        return false;
    }
    return true;
}

namespace minigames {

std::string gameOverText(int score, int best) {
    return std::to_string(score) + "," + std::to_string(best);
}

GameOverParts splitGameOverText(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return {};
    return {std::string(text.substr(0, comma)), std::string(text.substr(comma + 1))};
}

std::string bestAfterRun(const GameOverParts& parts) {
    const auto number = [](const std::string& text) -> std::optional<long long> {
        long long value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Text left over after the digits, as in "12a", counts as no number, and so do an empty
        // text and one too large.
        if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
        return value;
    };
    const auto score = number(parts.score);
    const auto best = number(parts.best);
    // "120" against "90" gives "120"; a tie, or a part that is no number, gives the best part
    // unchanged.
    return score && best && *score > *best ? parts.score : parts.best;
}

}  // namespace minigames
