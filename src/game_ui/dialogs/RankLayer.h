#pragma once

#include "game_ui/common/Screen.h"

namespace game_ui {

/// A leaderboard page with a friends tab and a global tab. It has no scores: its rows show only their place.
/// Its opener removes it, and its entry in the home screen's page stack.
class RankLayer : public Screen {
public:
    explicit RankLayer(int rowCount = 0) : m_rowCount(rowCount) {}
    bool init();

private:
    void showTab(bool global);
    engine::Node& createList(std::string_view name, std::string_view numberLabel);

    int m_rowCount;
    engine::Node* m_friendList = nullptr;
    engine::Node* m_globalList = nullptr;
};

}  // namespace game_ui
