#pragma once

#include "game_ui/common/Popup.h"

namespace game_ui {

/// Asks for the reason of a low rating, and reports it.
class RateStarsMail : public Popup {
public:
    static engine::Ref<RateStarsMail> create() { return engine::make<RateStarsMail>(); }
    bool init();

private:
    void select(int reason);
    void confirm();

    /// From 1; 0 while there is none.
    int m_reason = 0;
};

}  // namespace game_ui
