#pragma once

#include <cstdint>

#include "core/store/Key.h"

/// The store keys that several areas share. A key of one area lives in that area's header.
/// Times are seconds since the epoch.
namespace key {

/// A local date kept as two numbers: the year less 1900, and the day of the year from 0.
struct Date {
    Key<int> year;
    Key<int> dayOfYear;
};

/// The day of something done once a day, and the earliest day before it that the clock has stood at since, kept so
/// that a clock put right after standing ahead holds it back for no longer than a day.
struct Daily {
    Date last;
    Date earlierSeen;
};

// The player
inline constexpr Key<int> kCoins{"ui_coins"};
inline constexpr Key<int> kPlayerLevel{"ui_level"};
inline constexpr Key<int> kLevelExp{"ui_level_exp"};
inline constexpr Key<std::int64_t> kFirstStartTime{"id_9"};
inline constexpr Key<bool> kFirstGameChosen{"id_6"};

// Preferences
inline constexpr Key<int> kLanguage{"id_36", 1};
inline constexpr Key<bool> kLanguageChosen{"id_37"};
inline constexpr Key<int> kTheme{"id_70"};
inline constexpr Key<bool> kNotificationsOn{"id_3"};

// Where the player left off
inline constexpr Key<int> kLastArea{"sub_11"};
inline constexpr int kAreaPuzzles = 1;
inline constexpr int kAreaMiniGames = 2;
/// Mode, package and level joined by "#", or kNoLastLevel.
inline constexpr Key<std::string> kLastLevel{"id_98"};
inline constexpr char kNoLastLevel[] = "NULL";
/// The logic name of the game that kLastLevel belongs to.
inline constexpr Key<std::string> kLastGame{"id_127"};
inline constexpr Key<std::string> kLastMiniGame{"sub_10"};
/// Followed by a logic name: true once a level of that game has been passed.
inline constexpr char kGamePlayedPrefix[] = "id27_";
/// The index of the game that the application was opened for.
inline constexpr Key<int> kDeepLinkGame{"id_142", -1};

// Advertisements and purchases
inline constexpr Key<bool> kNoAds{"NOADS"};
inline constexpr Key<int> kNoAdsSource{"sub_19"};
inline constexpr int kNoAdsByPurchase = 2;
inline constexpr Key<int> kVideosLeftToday{"id30_"};
inline constexpr Key<int> kInterstitialsToday{"id_128"};
/// The install day that kInterstitialsToday counts.
inline constexpr Key<int> kInterstitialsDay{"id_129", -1};

// The start times of the count-downs. The first two hold kGateOpen while nothing is to be waited for.
inline constexpr Key<std::int64_t> kAdGateStart{"in_game_time"};
inline constexpr Key<std::int64_t> kShopVideoGateStart{"in_game_time_shop"};
inline constexpr std::int64_t kGateOpen = 1;
inline constexpr Key<std::int64_t> kGiftTakenTime{"id24_"};
inline constexpr Key<std::int64_t> kHintOffStart{"id25_"};
inline constexpr Key<std::int64_t> kNewPlayerBoxStart{"id_34"};

// Offers
inline constexpr Key<bool> kNewPlayerBoxOnOffer{"id_33"};
inline constexpr Key<bool> kNewPlayerBoxWasOffered{"id_35"};
/// The game whose coin unlock is discounted at the moment, or kNoUnlockOffer.
inline constexpr char kNoUnlockOffer[] = "NO";
inline constexpr Key<std::string> kUnlockOfferGame{"id_86", kNoUnlockOffer};
inline constexpr Key<int> kUnlockOfferPercent{"id_85"};
/// Newly passed levels that have not been turned into an in-game box yet.
inline constexpr Key<int> kInGameBoxSteps{"id_77"};

// Daily rewards
/// The next day of the reward calendar, 0 to 6; more once the week is done.
inline constexpr Key<int> kDailyRewardStep{"id22_"};
inline constexpr Daily kDailyRewardClaimed{{{"id20_"}, {"id21_"}}, {{"reward_back_year"}, {"reward_back_day"}}};
inline constexpr Daily kHubCoinsClosed{{{"sub_14"}, {"sub_13"}}, {{"hub_coins_back_year"}, {"hub_coins_back_day"}}};

// Seasonal events
inline constexpr Key<int> kChristmasState{"id_72"};
inline constexpr Key<int> kHalloweenState{"id_130"};
inline constexpr int kEventDue = 0;
inline constexpr int kEventShown = 1;
inline constexpr int kEventBought = 2;
inline constexpr int kEventOver = 3;

// Tips and news
inline constexpr Key<bool> kRatingAnswered{"hl1_"};
inline constexpr Key<bool> kThemeTipShown{"id_71"};
inline constexpr Key<int> kNewsVersionOpened{"hl3_"};
inline constexpr Key<int> kNewsVersionShown{"hl4_"};
inline constexpr int kCurrentNewsVersion = 24;

// Login, consent and identity
inline constexpr Key<int> kLoginReward{"id_39"};
inline constexpr int kLoginRewardNone = 0;
inline constexpr int kLoginRewardDue = 1;
inline constexpr int kLoginRewardPaid = 2;
inline constexpr Key<bool> kMayAskCloudLogin{"id_43", true};
inline constexpr Key<bool> kLoginPromptAllowed{"id_44", true};
inline constexpr Key<bool> kConsentShown{"id_153"};
inline constexpr Key<bool> kConsentGiven{"id_154"};
/// These two are personal data: they are kept in the enciphered save file only.
inline constexpr Key<bool> kIdentityChecked{"id_157"};
inline constexpr Key<std::string> kIdentityNumber{"id_159"};

}  // namespace key
