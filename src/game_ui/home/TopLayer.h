#pragma once

#include <functional>

#include "game_ui/home/HomeBar.h"

namespace game_ui {

/// The top bar: the player's level and coins, the mail, leaderboard and news buttons, and the gift boxes.
class TopLayer : public HomeBar {
public:
    bool init();

    /// What the add-coins buttons do.
    void setTopFunc(std::function<void()> openShop) { m_openShop = std::move(openShop); }

    /// Shows the stored coins, level and experience.
    void updateCoins();
    /// Lets coins that have just been stored fly into the purse.
    void getCoinsBack(int amount);
    /// Whether coins are still on their way to the purse. They fly in front of everything, pop-ups included.
    bool coinsInFlight() const { return !m_flights->children().empty(); }

    /// Shows the free gift's box.
    void setShowGift() { get("zy_freegift").setVisible(true); }

    /// Where on the screen the extra box lies once the bar has come in.
    Vec2 extraBox2WorldPos() const { return m_extraBoxPosition; }

    void inGameAnimation() override;

    /// Lets the bar's parts bind their own buttons.
    using HomeBar::onTap;

private:
    void bindButtons();
    void updateLevel();
    void addCoinsCallBackFunc();
    void levelCallBackFunc();
    /// `unlocking` has the panel ask for the unlock dialog when it has closed.
    void getLevelPanel(bool unlocking);
    void openNews();

    engine::Node* m_flights = nullptr;
    Vec2 m_extraBoxPosition{};
    std::function<void()> m_openShop;
};

}  // namespace game_ui
