#pragma once

#include "game_ui/common/Popup.h"

namespace game_ui {

/// Asks for consent to the terms and the privacy policy. Accepting is the only way out.
class PrivacyPolicy : public Popup {
public:
    static engine::Ref<PrivacyPolicy> create() { return engine::make<PrivacyPolicy>(); }
    bool init();

protected:
    void onBack() override {}

private:
    void accept();
};

}  // namespace game_ui
