#pragma once

#include "engine/graphics/Label.h"
#include "game_ui/common/Popup.h"
#include "game_ui/shop/Cashier.h"

namespace game_ui {

/// A popup that sells one pack. The `Cashier` credits it; the callbacks only show the coins, and may be left unset.
class PackOffer : public Popup {
public:
    /// On the running scene.
    static constexpr int kZOrder = 40;

    /// Runs after a purchase, as the closing starts. `kind` is always 1.
    void setBackFunc(std::function<void(int coins, int kind)> callback) { m_backFunc = std::move(callback); }
    /// Runs after that one.
    void setPopBackFunc(std::function<void(int coins)> callback) { m_popBackFunc = std::move(callback); }
    /// Runs when the player declines, as the closing starts; not after a purchase.
    void setCloseFunc(Callback callback) { m_declineFunc = std::move(callback); }

protected:
    /// Call it first in `init`, in place of `open`.
    bool openOffer(shop::ItemKind kind);
    void showCoins(int coins);
    /// Leaves the no-ads item out for a player who owns it.
    void hideOwnedNoAds();

    void dismiss() override;

private:
    void onPaid(int coins);

    ReceiptClaim m_claim;
    std::function<void(int, int)> m_backFunc;
    std::function<void(int)> m_popBackFunc;
    Callback m_declineFunc;
};

/// The starter pack, on offer for 48 hours.
class NewPlayerBoxLayer : public PackOffer {
public:
    static engine::Ref<NewPlayerBoxLayer> create() { return engine::make<NewPlayerBoxLayer>(); }
    bool init();

private:
    void update(float seconds) override;

    /// Found once: the countdown is read in every tick.
    engine::Label* m_time = nullptr;
};

/// The Christmas pack.
class ChristmasTip : public PackOffer {
public:
    static constexpr char kLayer[] = "ChristmasTip";

    static engine::Ref<ChristmasTip> create() { return engine::make<ChristmasTip>(); }
    bool init();
};

/// The Halloween pack. Declining it asks for the next start pop-up.
class HalloweenGift : public PackOffer {
public:
    static engine::Ref<HalloweenGift> create() { return engine::make<HalloweenGift>(); }
    bool init();

private:
    void dismiss() override;
};

}  // namespace game_ui
