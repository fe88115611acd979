#pragma once

#include <vector>

#include "game_ui/common/ListPage.h"
#include "game_ui/shop/Cashier.h"
#include "game_ui/shop/ShopPresence.h"
#include "game_ui/shop/rules/ShopItems.h"

namespace game_ui {

class PackOffer;
class ShopVideoRow;

/// The coin shop. As created it is a tab of the home screen, and lists itself as the open layer "ShopLayer".
/// It starts purchases and shows what they paid; the `Cashier` credits them.
class ShopLayer : public ListPage {
public:
    using Callback = std::function<void()>;

    static engine::Ref<ShopLayer> create() { return engine::make<ShopLayer>(); }

    bool init();

    /// Turns it into an overlay with a back button, the open layer "otherToShop".
    void otherToShop();
    /// Runs when the overlay closes, before it leaves its parent.
    void setShopBackFunc(Callback callback) { m_backFunc = std::move(callback); }
    /// Runs after each shop video that has paid.
    void setReFreshFunc(Callback callback) { m_refreshFunc = std::move(callback); }
    /// Marks an overlay of the main scene, which asks an open puzzle screen to refresh when it closes.
    void setIfInStart(bool inStart) { m_ifInStart = inStart; }

private:
    struct Row {
        shop::ShopItem item;
        engine::Node* node;
    };

    void onBack() override;
    void onAdsRemoved() override;

    void initItem();
    std::vector<Row>::iterator findRow(shop::ItemKind kind);
    void removeRow(shop::ItemKind kind);

    void shopBtCallBack(const shop::ShopItem& item);
    void openOffer(const engine::Ref<PackOffer>& offer, shop::ItemKind kind);

    void showReward(shop::ItemKind kind, int coins);
    void shopBackAction(shop::ItemKind kind, int before, int coins);
    void updateCoins();
    void showCoins(int coins);

    ShopPresence m_presence;
    ReceiptClaim m_claim;
    std::vector<Row> m_rows;
    ShopVideoRow* m_videoRow = nullptr;
    /// Rewards whose popup is still open. Meanwhile the counter keeps the old count.
    int m_pendingRewards = 0;
    bool m_ifInStart = false;
    Callback m_backFunc;
    Callback m_refreshFunc;
};

}  // namespace game_ui
