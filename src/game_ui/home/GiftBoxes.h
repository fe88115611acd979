#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Skeleton;
}

namespace game_ui {

class PackOffer;
class TopLayer;

/// Works one of the top bar's three boxes: a button with a moving present and a count-down that ticks each second.
/// What a box pays is stored by the screen that it opens; the box only shows it.
class CountDownBox : public engine::Node {
public:
    bool init();

protected:
    /// `group` names the box in the bar's layout.
    CountDownBox(TopLayer& bar, const char* group);

    /// Called once, before the first tick.
    virtual void start() = 0;
    virtual void tick() = 0;
    virtual void onTapped() = 0;

    /// Puts a present on the button, in place of the earlier one.
    engine::Skeleton& setPresent(const char* file);
    /// Shows the box with a present that keeps hopping and speaks the player's language.
    engine::Skeleton& showOffer(const char* file);
    void hideBox();
    /// Writes the seconds left as HH:MM:SS, and answers that text.
    std::string showTime(int seconds);
    /// Opens an offer whose coins, once bought, are announced and then fly into the purse.
    void openOffer(const engine::Ref<PackOffer>& offer, int z);

    TopLayer& m_bar;
    engine::Node& m_group;
    engine::Node& m_time;
    engine::Skeleton* m_present = nullptr;
};

/// The gift that can be claimed every four hours.
class FreeGiftBox : public CountDownBox {
public:
    explicit FreeGiftBox(TopLayer& bar) : CountDownBox(bar, "zy_freegift") {}

private:
    void start() override;
    void tick() override;
    void onTapped() override;

    void setGiftBoxState();
    /// After `seconds`, rocks the present if the screen was touched since it last rocked, and waits again.
    void rockAfter(float seconds);
    void onClaimed();
    static void setNextNotifyPush();

    bool m_touched = true;
};

/// The starter pack, for as long as it is on offer.
class NewPlayerBox : public CountDownBox {
public:
    explicit NewPlayerBox(TopLayer& bar) : CountDownBox(bar, "newplayerbox") {}

private:
    void start() override;
    void tick() override;
    void onTapped() override;

    void showPlayerBox();
};

/// The holiday packs' box. It also counts the discount on a locked game down.
class ExtraBox : public CountDownBox {
public:
    explicit ExtraBox(TopLayer& bar) : CountDownBox(bar, "extra_box") {}

private:
    void start() override;
    void tick() override;
    void onTapped() override;

    void creatExtraBox();
    void showHolidayBox(const char* file);
};

}  // namespace game_ui
