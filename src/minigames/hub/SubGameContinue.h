#pragma once

#include "game_ui/common/TwoButtonBoard.h"

namespace game_ui {

/// Offers to go on with the mini game that was played last, with its icon.
class SubGameContinue : public TwoButtonBoard {
public:
    static engine::Ref<SubGameContinue> create() { return engine::make<SubGameContinue>(); }

    bool init();

    /// What starts the game; it runs as the dialog starts to close.
    void setGotoSubGame(Callback callback) { m_gotoSubGame = std::move(callback); }

private:
    bool takesTaps() const override;
    void onYes() override;
    void dismiss() override;

    Callback m_gotoSubGame;
};

}  // namespace game_ui
