#pragma once

#include "game_ui/common/Screen.h"

namespace game_ui {

/// Santa brings a present, which holds the Christmas pack offer. At its end it asks for the next start pop-up.
class ChristmasShow : public Screen {
public:
    static engine::Ref<ChristmasShow> create() { return engine::make<ChristmasShow>(); }

    bool init();

    /// Runs after a purchase, when the coins popup has closed. The coins are stored already; it only shows them.
    void setGetCoinsFunc(std::function<void(int coins)> callback) { m_getCoinsFunc = std::move(callback); }
    /// Where on the screen a declined present flies to: the top bar's extra-box button.
    void setExtraBoxPosition(Vec2 world) { m_extraBoxPosition = world; }

private:
    void onSantaEvent(const std::string& name);
    void clickBoxFunc();
    void coinsBackFunc(int coins);
    void christmasTipBack();
    void finish();

    bool m_boxTappable = false;
    engine::Node* m_hand = nullptr;
    Vec2 m_extraBoxPosition{};
    std::function<void(int)> m_getCoinsFunc;
};

}  // namespace game_ui
