#pragma once

#include "game_ui/common/TwoButtonBoard.h"
#include "game_ui/rewards/rules/LastLevel.h"

namespace game_ui {

/// Offers to go on with the level that the player left last.
class IfContinue : public TwoButtonBoard {
public:
    using GotoLevel = std::function<void(int game, int mode, int package, int level)>;

    /// Null, with `m_ifClick` untouched, when the store names no real level.
    static engine::Ref<IfContinue> create() { return engine::make<IfContinue>(); }

    bool init();

    void setGotoLastGame(GotoLevel callback) { m_gotoLastGame = std::move(callback); }

private:
    void onYes() override;
    bool readLastLevel();

    int m_game = 0;
    rewards::LastLevel m_last;
    GotoLevel m_gotoLastGame;
};

}  // namespace game_ui
