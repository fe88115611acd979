#pragma once

#include <array>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace game_ui {

/// The store's product ids.
namespace goods {
inline constexpr char kNoAds[] = "com.tilvermoss.tessarine.noads";
inline constexpr char kCoins110[] = "com.tilvermoss.tessarine.110coins";
inline constexpr char kCoins1300[] = "com.tilvermoss.tessarine.1300coins";
inline constexpr char kCoins3000[] = "com.tilvermoss.tessarine.3kcoins";
inline constexpr char kCoins6000[] = "com.tilvermoss.tessarine.6kcoins";
inline constexpr char kStarterPack[] = "com.tilvermoss.tessarine.startpacker1";
inline constexpr char kChristmasGift[] = "com.tilvermoss.tessarine.christmasgift";
inline constexpr char kHalloweenGift[] = "com.tilvermoss.tessarine.halloweengift";
}  // namespace goods

inline constexpr std::array<const char*, 8> All_goods_id{
    goods::kNoAds,     goods::kCoins110,    goods::kCoins1300,     goods::kCoins3000,
    goods::kCoins6000, goods::kStarterPack, goods::kChristmasGift, goods::kHalloweenGift};

/// The list price of each product. The screens show the store's answer instead.
extern const std::map<std::string, float, std::less<>> Iap_price_def;

/// One product as the store reported it.
struct OneGoods {
    std::string productId;
    std::string priceText;
    std::string secondText;
};

/// The store's answers by product id. They may arrive on any thread.
class GoodsData {
public:
    /// Adds or replaces a product.
    void setData(const std::string& productId, OneGoods goods);
    /// The product; empty texts until the store has answered for it.
    OneGoods getData(std::string_view productId) const;
    /// Whether the store has answered for every product.
    bool isGetAllData() const;

private:
    mutable std::mutex m_mutex;
    std::map<std::string, OneGoods, std::less<>> m_goods;
};

}  // namespace game_ui
