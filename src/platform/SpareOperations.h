#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rules/AdPlace.h"

namespace platform {

struct Services;

/// The social networks.
enum class Network { Facebook = 1, Instagram, Twitter };

/// The part of the gateway that serves other SDK set-ups and stores. Little of it is needed on this platform.
class SpareOperations {
public:
    // Advertisements

    /// The ad set-ups that came before `myInitGroup`: single units, units by test group, and several units each.
    void myInitAd(bool videoOnly);
    void myInitWithPlacement(bool videoOnly);
    void myInitWithAny(bool videoOnly);
    /// Tries every five seconds to show the banner, until it has.
    void myAutoShowBanner(float dt);
    /// Tells the home screen that the banner was tapped.
    void clickBannerBack();
    /// Asks every five seconds whether an interstitial is loaded, until one is.
    void myAutoFetchBigAds(float dt);
    /// Makes `myAutoFetchBigAds` ask again, at once.
    void reFreshBigAds();
    /// Whether an interstitial is loaded, whatever the player has passed. `interval` is seconds, 0 for none.
    bool myIsBigAdAvailableGroup(int interval);
    /// Shows an interstitial with no pacing, overlay or count.
    void myShowBigAdWithPlacementInterval(AdPlace place, int interval);
    /// Starts the wait between two interstitials again.
    void resetADStime();
    /// Whether the timer that reports due interstitials has met the interval.
    bool canShowAdsNew_Test(int interval);
    /// Starts that timer again.
    void resetADStime_Test();
    /// US dollars that ad format 1, 2 or 3 earned in the last days; format 0 is all three.
    double myGetAdsDayRevenue(int format, int days);
    /// Counts the banner as due.
    void gameStartEventCheck();

    // Store

    /// A purchase result of a store that restores only the no-ads item.
    void purchaseCallBack_ios(const std::string& productId, bool succeeded, bool restored);

    // Remote values

    /// Built-in values; the service is never asked.
    int myGetFrieBaseCfgLong(const std::string& key);
    /// The service's present "versionback", past the local table and the kept value.
    std::int64_t getFirebaseV();

    // Social networks and game services

    /// Shares the game's own picture on one network.
    void myShareLocal(Network network);
    /// Invites friends to the game's page.
    void myInviteFb();
    /// Open the maker's accounts.
    void myInstagram();
    void myTwitter();
    /// Opens the leaderboard of all levels.
    void myShowLeaderboard();
    /// Opens the achievements.
    void myShowAchievements();

    // Files and texts

    /// Has the Java side copy the promotion's assets into the writable folder, once for each version of the game.
    void myCopyFileFromAssetsToSDCard();
    /// Copies an asset into the writable folder, under its name less the first seven characters.
    bool copyFile(const std::string& asset);
    /// The pieces between separators. Empty ones are kept, but for one behind a closing separator.
    std::vector<std::string> split(const std::string& text, const std::string& separator);

    /// Ends the application.
    void exitfunc();

protected:
    ~SpareOperations() = default;

    virtual Services& services() = 0;
};

}  // namespace platform
