/*
 * Keeps the store's answers in one map behind one mutex, so a store thread can write while a
 * screen reads. Lookups hand out copies, never references into the map.
 */
#include "core/state/GoodsData.h"

#include <algorithm>

namespace game_ui {

const std::map<std::string, float, std::less<>> Iap_price_def{
    {goods::kNoAds, 2.99F},         {goods::kCoins110, 0.99F},      {goods::kCoins1300, 4.99F},
    {goods::kCoins3000, 9.99F},     {goods::kCoins6000, 19.99F},    {goods::kStarterPack, 4.99F},
    {goods::kChristmasGift, 9.99F}, {goods::kHalloweenGift, 4.99F},
};

void GoodsData::setData(const std::string& productId, OneGoods goods) {
    const std::lock_guard lock(m_mutex);
    m_goods[productId] = std::move(goods);
}

OneGoods GoodsData::getData(std::string_view productId) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_goods.find(productId);
    return found == m_goods.end() ? OneGoods{} : found->second;
}

bool GoodsData::isGetAllData() const {
    const std::lock_guard lock(m_mutex);
    // Tests only that the key is present, so a product stored with empty texts counts as answered.
    return std::ranges::all_of(All_goods_id, [this](const char* id) { return m_goods.contains(id); });
}

}  // namespace game_ui
