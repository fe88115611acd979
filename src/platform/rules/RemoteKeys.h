/*
 * Gathers the keys that RemoteValues compares and passes on to the local table and the remote
 * service. Both look values up by the exact text, so editing a string changes which value is
 * found.
 */
#pragma once

/// Names of the remote values.
namespace platform::remote {
inline constexpr const char* kMission = "mission";
// RemoteValues keeps this value for the run once the service has answered something other than -1.
inline constexpr const char* kPlacement = "placement";
inline constexpr const char* kVideoFix = "videofix_2";
inline constexpr const char* kLocalPushAd = "ifpushad_local_an";
inline constexpr const char* kAdsCount = "adscount";
// RemoteValues has no special case for this key, so unless a local row fixes it, config asks the
// service on each call.
inline constexpr const char* kAdInterval = "abtest_cfg_adscd_android";
inline constexpr const char* kCloudOpen = "cloudopen";
inline constexpr const char* kInfoboxOpen = "infoboxopen";
inline constexpr const char* kCrossOpen = "crossopen";
inline constexpr const char* kSaleOpen = "saleopen";
inline constexpr const char* kMainUi = "mainui";
inline constexpr const char* kVersionBack = "versionback";
inline constexpr const char* kCoinsTest = "coinstest";
inline constexpr const char* kUnlockGameCoins = "ab_unlockgamecoins";
inline constexpr const char* kChristmasBox = "christmasbox";
inline constexpr const char* kUseTga = "use_tga";
inline constexpr const char* kNewAdsType = "ab_newadstype";
inline constexpr const char* kSortGame = "ab_sortgame";
}  // namespace platform::remote
