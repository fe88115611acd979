#pragma once

#include "engine/widgets/Panel.h"

namespace engine {
class Label;
}

namespace app {

/// The strip behind the banner that offers to remove the advertisements.
class NoAdsBar : public engine::Panel {
public:
    /// Fails when the platform has no banner to stand behind.
    bool init();

    /// Takes the current theme's colours.
    void setThemeSkin();
    /// Writes the text again after a change of language.
    void changeLanguage();

private:
    void createText();

    engine::Label* m_noAdsText = nullptr;
};

/// Stores and announces a purchase of no-ads, if the bridge has reported one since the last call.
void storeNoAdsPurchase();

}  // namespace app
