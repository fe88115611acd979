#pragma once

#include "game_ui/common/Popup.h"
#include "game_ui/rewards/GiftBoxes.h"
#include "game_ui/rewards/rules/DailyRewards.h"

namespace game_ui {

/// The three rewards that come with time: the seven-day calendar, the daily gift box that follows it, and the top
/// bar's free gift. Closing claims the reward, in one step with the date or time of the claim.
class EveryDayCoins : public Popup {
public:
    using Kind = rewards::DailyKind;

    static engine::Ref<EveryDayCoins> create() { return engine::make<EveryDayCoins>(); }

    /// Builds and opens it. Call it once, straight after `create`.
    void initIndex(Kind kind);
    /// Runs when the popup has closed, if the reward was coins. They are stored already; it only shows them.
    void setBackFunc(std::function<void(int coins)> callback) { m_backFunc = std::move(callback); }

private:
    void update(float seconds) override;
    bool takesTaps() const override;
    void onBack() override { dismiss(); }
    void dismiss() override;

    void openCalendar();
    void showCalendarButtons();

    void openGiftBoxes();
    void offerPick();
    void pickBox(int box);
    void revealPrize(int box);

    void initButtons();
    void checkDoubleBt();
    void watchToDouble();
    void withdrawDouble();
    void showAmount();

    Kind m_nType = Kind::Calendar;
    /// Coins, or `rewards::kHintDiscount`.
    int m_nCoins = 0;
    bool m_bCanClose = false;
    bool m_bVideoReady = false;
    bool m_bVideoTried = false;
    engine::Node* m_amountText = nullptr;
    GiftBoxes m_boxes;
    rewards::Candidates m_vecGiftValue{};
    std::function<void(int)> m_backFunc;
};

}  // namespace game_ui
