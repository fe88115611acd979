/*
 * Uses the product's enum value as the index into `All_goods_id`, so the two must keep the same
 * order.
 */
#include "game_ui/shop/Prices.h"

#include "core/state/GoodsData.h"
#include "core/state/UIGlobalData.h"

namespace game_ui {

std::optional<std::string> storePrice(platform::Product product) {
    const GoodsData& goods = *globalData().getMyGoodsData();
    if (!goods.isGetAllData()) return std::nullopt;
    return goods.getData(All_goods_id[static_cast<std::size_t>(product)]).priceText;
}

}  // namespace game_ui
