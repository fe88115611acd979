#pragma once

#include "game_ui/common/Popup.h"

namespace game_ui {

/// Asks for one to five stars. Four or five lead to the store, fewer to `RateStarsMail`.
class RateStars : public Popup {
public:
    static engine::Ref<RateStars> create() { return engine::make<RateStars>(); }
    bool init();

protected:
    void dismiss() override;

private:
    void selectStar(int count);
};

}  // namespace game_ui
