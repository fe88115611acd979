/*
 * Builds one row for each item on offer, turns a tap on it into a purchase, a video or another
 * page, and later shows the coins that came in. Rewards arrive in two ways, through the receipt
 * claim and through an offer's callback, and both meet in `showReward`, which opens the coins
 * popup; `shopBackAction` follows that popup and lets the coins fly. The stored balance already
 * holds the coins by then, so `m_pendingRewards` keeps the counter on the old number meanwhile.
 * `m_rows` pairs each item with its node, and an entry must go when its node does.
 */
#include "game_ui/shop/ShopLayer.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/sound/SoundManager.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "core/text/Localization.h"
#include "core/util/Format.h"
#include "engine/graphics/Label.h"
#include "engine/widgets/Widget.h"
#include "game_ui/common/CoinEffects.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/common/ShellButtons.h"
#include "game_ui/common/WhileAlive.h"
#include "game_ui/rewards/GetCoinsLayer.h"
#include "game_ui/shop/PackOffer.h"
#include "game_ui/shop/ShopRows.h"
#include "game_ui/shop/ShopVideoRow.h"
#include "game_ui/shop/ThemeLayer.h"
#include "platform/HvPushAd.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

namespace act = engine::act;
using shop::ItemKind;

constexpr char kPlacement[] = "shop";
// `removeRow` shifts the rows below by this same distance, so the gap closes exactly.
constexpr float kRowPitch = 220;
constexpr int kThemeShopZ = 80;
/// A bought pack's row stays while its coins fly from it.
constexpr float kRowStaysSeconds = 1;

/// The word after the balance, in the form that its number takes.
void nameCoins(engine::Node& word, int coins) {
    setFixedText(word, core::fillMarkers(localized("shop_haveEnd"), {coins}));
}

// A seasonal pack is listed in one event state alone, `kEventShown`; any other stored state hides
// its row.
shop::Offers storedOffers() {
    const UserFileData& store = core::store();
    return {.christmas = store.get(key::kChristmasState) == key::kEventShown,
            .halloween = store.get(key::kHalloweenState) == key::kEventShown,
            .starter = store.get(key::kNewPlayerBoxOnOffer),
            .noAds = !store.get(key::kNoAds)};
}

// The rows of these kinds leave once their reward has been shown. The no-ads row is not among
// them, because `onAdsRemoved` takes it out.
bool isSoldOnce(ItemKind kind) {
    return kind == ItemKind::StarterPack || kind == ItemKind::ChristmasPack || kind == ItemKind::HalloweenPack;
}

void flash(engine::Node& mask) {
    mask.run(act::sequence({act::show(), act::delay(0.1f), act::hide()}));
}

}  // namespace

bool ShopLayer::init() {
    buildPage({.layout = "gameUI/shop.csb", .layer = "ShopLayer"});
    initItem();
    updateCoins();
    observe(msg::kUpdateGameCoins, [this] { updateCoins(); });
    // The rows are built before this, since a reward needs `m_videoRow` and the row that its coins
    // fly from. The handler shows nothing and returns false while the shop is outside the scene.
    m_claim.start([this](const Receipt& receipt) {
        if (!isInScene()) return false;
        showReward(receipt.kind, receipt.coins);
        return true;
    });
    sdkTool().myReachPlacementRewardVideo(kPlacement);
    return true;
}

void ShopLayer::otherToShop() {
    engine::Node* promotion = HvPushAd::GetInstance()->GetWindowGame(false);
    if (promotion && sdkTool().getShowLocalPush()) promotion->removeFromParent();

    showAsOverlay();
    globalData().m_ifClick = true;
    m_openLayer.enter("otherToShop");
    observe(msg::kOtherShopBack, [this] { onBack(); });
}

// The callback runs first, while the shop is still whole. Leaving the parent comes last, because
// it may free the shop along with the members read before it.
void ShopLayer::onBack() {
    if (m_backFunc) m_backFunc();
    if (m_ifInStart && globalData().m_ifInGame) globalData().m_ifInGameVideoRefresh = true;
    m_openLayer.leave();
    removeFromParent();
}

// The rows

void ShopLayer::initItem() {
    // Holds the new rows until `stackRows` has taken them; `m_rows` keeps plain pointers only.
    std::vector<engine::Ref<engine::Node>> nodes;
    for (const shop::ShopItem& item : shop::shownItems(storedOffers())) {
        engine::Node& row = *nodes.emplace_back(createShopRow(item));
        m_rows.push_back({item, &row});
        if (item.kind == ItemKind::Video) m_videoRow = row.addChild(engine::make<ShopVideoRow>(row));
        // The item is captured by copy, since the list it comes from ends with the loop.
        const auto tapped = [this, item, &row] {
            flash(row.get("shop_mask"));
            shopBtCallBack(item);
        };
        onTap(row.get<engine::Widget>("root"), tapped, {.sound = std::nullopt});
    }
    stackRows(nodes, kRowPitch);
}

std::vector<ShopLayer::Row>::iterator ShopLayer::findRow(ItemKind kind) {
    return std::ranges::find_if(m_rows, [kind](const Row& row) { return row.item.kind == kind; });
}

// Does nothing when no such row is left, so a second call for the same kind does no harm. The
// entry leaves `m_rows` at once, while the node stays for its fade; its button is disabled first,
// so that it takes no tap meanwhile.
void ShopLayer::removeRow(ItemKind kind) {
    auto row = findRow(kind);
    if (row == m_rows.end()) return;
    row->node->get<engine::Widget>("root").setEnabled(false);
    row->node->run(act::sequence({act::fadeOut(0.15f), act::removeSelf()}));
    // `erase` returns the entry after the removed one, so just the rows below it move up.
    for (row = m_rows.erase(row); row != m_rows.end(); ++row) {
        row->node->run(act::moveBy(0.25f, {0, kRowPitch}, engine::Ease::BackOut));
    }
}

void ShopLayer::onAdsRemoved() {
    removeRow(ItemKind::NoAds);
    // The bonus text of a coin pack names the end of the advertisements too, so it has to be
    // written again once they are gone.
    for (const Row& row : m_rows) showBonus(*row.node, row.item);
}

// Buying

void ShopLayer::shopBtCallBack(const shop::ShopItem& item) {
    MySdkTool& sdk = sdkTool();
    sdk.myTriggerPlacementRewardVideo(kPlacement);
    switch (item.kind) {
        // Returns early, past the shop's button sound at the end, as `watch` plays its own sound
        // when no video is ready.
        case ItemKind::Video: return m_videoRow->watch();
        case ItemKind::NoAds:
            sdk.myPurchase(*item.product);
            reportShellButton("Shop_NoAds");
            break;
        case ItemKind::Themes:
            runningScene().addChild(ThemeLayer::create(), kThemeShopZ);
            sdk.myGameAnalyticsEvent("Button_1:Shop_Theme");
            break;
        case ItemKind::StarterPack:
            openOffer(NewPlayerBoxLayer::create(), item.kind);
            sdk.myGameAnalyticsEvent("Button_1:Shop_StarterPack");
            break;
        case ItemKind::ChristmasPack: openOffer(ChristmasTip::create(), item.kind); break;
        case ItemKind::HalloweenPack: openOffer(HalloweenGift::create(), item.kind); break;
        // The coin packs end up here. `shownItems` gives each of them a product, which is why the
        // optional can be read without a check.
        default:
            globalData().m_ifClick = false;
            sdk.myPurchase(*item.product);
            reportShellButton(fmt::format("Shop_Coins_{}", static_cast<int>(*item.product)));
    }
    core::play(Sfx::ShopButton);
}

void ShopLayer::openOffer(const engine::Ref<PackOffer>& offer, ItemKind kind) {
    if (!runningScene().addChild(offer, PackOffer::kZOrder)) return;
    // The callback gets coins but no kind, so the kind is bound here; `shopBackAction` needs it to
    // find the row and to decide whether it leaves.
    offer->setPopBackFunc(whileAlive(this, [this, kind](int coins) { showReward(kind, coins); }));
}

// Showing what was paid

void ShopLayer::showReward(ItemKind kind, int coins) {
    // A paid video uses up the one that was ready, so the row goes back to waiting for the next.
    if (kind == ItemKind::Video) {
        m_videoRow->awaitVideo();
        if (m_refreshFunc) m_refreshFunc();
    }
    // The coins are already in the store. With 760 stored after a pack of 660, the counter goes
    // back to 100 until the popup closes, then counts up to 760.
    const int before = core::store().get(key::kCoins) - coins;
    // Only the first of several open rewards sets the counter back; a later one would put it on a
    // number that includes the earlier coins.
    if (m_pendingRewards++ == 0) showCoins(before);
    GetCoinsLayer::show(coins, whileAlive(this, [this, kind, before, coins] { shopBackAction(kind, before, coins); }));
}

void ShopLayer::shopBackAction(ItemKind kind, int before, int coins) {
    // Must come before `updateCoins` below, which does nothing while a reward is pending.
    --m_pendingRewards;
    const auto row = findRow(kind);
    if (isSoldOnce(kind)) after(kRowStaysSeconds, [this, kind] { removeRow(kind); });
    // Counting up would end on a stale number if the balance has changed again meanwhile.
    if (row == m_rows.end() || before + coins != core::store().get(key::kCoins)) return updateCoins();
    nameCoins(get("hit/hits"), before + coins);
    flyCoins(*this, {.from = row->node->get("shop_hint").worldPosition(),
                     .icon = get("hit/shop_hint2"),
                     .number = get<engine::Label>("hit/num"),
                     .before = before,
                     .added = coins});
}

// While a reward is pending, a change of the balance is left for `shopBackAction` to show.
void ShopLayer::updateCoins() {
    if (m_pendingRewards == 0) showCoins(core::store().get(key::kCoins));
}

void ShopLayer::showCoins(int coins) {
    auto& number = get<engine::Label>("hit/num");
    // A count-up still running would write over the number set next.
    stopCountUp(number);
    number.setText(std::to_string(coins));
    nameCoins(get("hit/hits"), coins);
}

}  // namespace game_ui
