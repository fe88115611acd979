/*
 * Holds the hub's one shared instance and fills it with the mini games' names.
 */
#include "minigames/base/HubState.h"

#include "minigames/base/MiniGames.h"

SubscribeGameGlobalData* SubscribeGameGlobalData::globalData = nullptr;

SubscribeGameGlobalData* SubscribeGameGlobalData::getGlobalData() {
    if (!globalData) globalData = new SubscribeGameGlobalData;
    return globalData;
}

SubscribeGameGlobalData::SubscribeGameGlobalData() {
    InitData();
}

SubscribeGameGlobalData::~SubscribeGameGlobalData() = default;

void SubscribeGameGlobalData::InitData() {
    // Appends without clearing, so a second call would list the names twice. The order of
    // `miniGames()` is what gives `m_curGameIndex` its meaning.
    for (const minigames::MiniGame& game : minigames::miniGames()) m_gameNames.emplace_back(game.name);
}

std::optional<int> SubscribeGameGlobalData::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < m_gameNames.size(); ++i) {
        if (m_gameNames[i] == name) return static_cast<int>(i);
    }
    return std::nullopt;
}
