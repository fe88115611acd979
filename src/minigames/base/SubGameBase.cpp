#include "minigames/base/SubGameBase.h"

#include "core/state/Messages.h"
#include "core/store/UserFileData.h"
#include "engine/scene/Notifications.h"
#include "minigames/base/HubState.h"
#include "platform/MySdkTool.h"

int SubGameBase::announceGameOver(const Key<int>& best, int score) {
    const int before = core::store().get(best);
    if (before < score) core::store().set(best, score);
    minigames::hub().m_canClick = false;
    engine::notify(msg::kSubGameOver, minigames::gameOverText(score, before));
    sdkTool().MySubGameSubmitScore(score, minigames::hub().m_curGameIndex);
    return before;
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
