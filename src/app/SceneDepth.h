#pragma once

/// The z orders of the main scene's children.
namespace app::depth {

inline constexpr int kBackground = -1;
inline constexpr int kHome = 1;
inline constexpr int kShop = 10;
inline constexpr int kNoAdsBar = 11;
inline constexpr int kIdentityCheck = 30;
inline constexpr int kDialog = 100;
inline constexpr int kPrivacyDialog = 101;

}  // namespace app::depth
