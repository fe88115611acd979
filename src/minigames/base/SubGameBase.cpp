#include "minigames/base/SubGameBase.h"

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
    if (before < score) core::store().set(best, score);
    return before;
}

void SubGameBase::announceGameOver(int score, int bestBefore) {
    minigames::hub().m_canClick = false;
    engine::notify(msg::kSubGameOver, minigames::gameOverText(score, bestBefore));
    sdkTool().MySubGameSubmitScore(score, minigames::hub().m_curGameIndex);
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

}  // namespace minigames
