#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GatewayState.h"
#include "platform/SpareOperations.h"
#include "platform/rules/AdPlace.h"
#include "platform/rules/AgeRules.h"
#include "platform/rules/Funnel.h"
#include "platform/rules/Products.h"
#include "platform/rules/RemoteKeys.h"
#include "platform/rules/VideoRequest.h"

namespace engine {
class Node;
}

namespace msg {
/// A rewarded video was watched to its end; the missions count it.
inline constexpr char kVideoWatched[] = "MSG_VIDEO_WATCHED";
/// A service of the platform did not answer in time. The text is the key of the tip that says so, or empty.
inline constexpr char kServiceSilent[] = "MSG_SERVICE_SILENT";
}  // namespace msg

namespace platform {
/// Where the social login is started.
enum class LoginPlace { Home, Settings, Pause, CloudTip };
}  // namespace platform

/// The one gateway to the platform: ads, store, login, cloud, analytics, remote values, sharing and device facts.
/// Queries answer at once. Everything else answers on a later frame, in the fields of `GatewayState`, in
/// `UIGlobalData` or in `PaidResults`. For the engine's thread only.
class MySdkTool final : public platform::GatewayState, public platform::SpareOperations {
public:
    using Texts = std::vector<std::string>;

    /// The longest wait that the interstitial timers can count, in seconds.
    static constexpr float kDefaultAdInterval = 120;

    /// The instance, made on first use.
    static MySdkTool* getMySdkTool();
    /// Destroys the instance, once the stage is cleared. Reports are dropped until the next one is initialised.
    static void purgeMySdkTool();
    ~MySdkTool();

    // Life cycle

    /// Starts listening for results and reports the start. Call it once, when tables, store and global state are ready.
    void initSDKTool();
    /// The work of each frame of the main scene.
    void sdkUpdate(float dt);
    /// Handles the results that have arrived, without waiting for the next frame. Call it on resuming and on closing.
    void handlePendingResults();
    /// The player is back after an hour or more: a new period of play begins.
    void oneHourResume();
    /// Whether the home screen must wait for a refresh; never here.
    bool CheckRefreshGame() const { return false; }

    // Remote values; the keys are in `platform::remote`

    /// A switch or number of the remote configuration. A row of the local table wins.
    std::int64_t myGetFrieBaseCfgLong_real(const std::string& key);
    /// The same, but 0 while the language is Simplified Chinese.
    std::int64_t myABtestCfgLong(const std::string& key);
    /// A text of the remote configuration.
    std::string myGetFrieBaseCfgString(const std::string& key);
    /// A value of an A-B test. A row of the local table wins.
    std::int64_t myGetFirebaseABTestValue(const std::string& key);
    /// A value of the second A-B source. A row of the local table wins.
    int myGetMixpanelCfgLong(const std::string& key);
    /// A value that the main activity holds. A row of the local table wins.
    std::int64_t myGetMixpanelCfgLongCheck(const std::string& key);
    /// Applies and reports the remote interval between interstitials.
    void ABtestCfg();
    /// Notes the player's ad type in the A-B label.
    void myABtestValue(int value);
    const std::string& abLabel() const { return m_strABLabel; }

    // Analytics

    /// An event for the two event back ends, unless "use_tga" turns them off.
    void myTGAEvent(const std::string& name, const Texts& names = {}, const Texts& values = {});
    /// User properties for those back ends.
    void mySetTGAUserProperties(const Texts& names, const Texts& values);
    /// Properties that go with each later event of those back ends.
    void mySetTGAEventPublicProperties(const Texts& names, const Texts& values);
    /// An event with properties for the remote analytics service.
    void myFirebaseEventProperty(const std::string& name, const Texts& names, const Texts& values);
    /// A user property for that service.
    void myFirebaseSetUserProperty(const std::string& name, const std::string& value);
    /// An event for the social network.
    void myFaceBookEvent(const std::string& name);
    /// An event for the attribution service.
    void myTenjinEvent(const std::string& name);
    /// Notes how far the player has come.
    void myTGAEventPro(platform::FunnelStep step);
    /// Marks the third and the seventh day of play.
    void mySendTenjinLogin();
    /// Checks the acquisition rules; called after each solved level.
    void triggerUAEvent();
    /// Counts a level started today.
    void myAddDayStartLevel();
    /// Counts a level solved today.
    void myAddDayCompleteLevel();
    /// Tells the Java side that loading is over.
    void myGameLoadFinish();
    /// Events for services that this platform lacks. They send nothing.
    void myGameAnalyticsEvent(std::string_view /*event*/) {}
    void myFirebaseEvent(std::string_view /*event*/) {}

    // Store

    /// Starts a purchase. Coins and packs arrive in `PaidResults`, no-ads as `m_ifNoAdsBought`; a failed or cancelled
    /// one sets `m_ifClick` again.
    void myPurchase(platform::Product product);
    void myPurchase(const std::string& productId, platform::PurchaseKind kind);
    /// Names the products that are bought only once. Those already owned come back as restored.
    void myDeclareNoneConsumableProducts(const Texts& productIds);
    /// Asks for prices; they arrive in the global state's `GoodsData`.
    void myGetAllProductsInfoNew(const Texts& productIds, const Texts& otherIds = {});

    // Rewarded video

    /// Whether a video is ready. The answer is remembered for the next show.
    bool myFetchIncentivizedVideo();
    /// Plays a video for the request and place that stand in the global state. With none ready it ends as abandoned.
    void myShowIncentivizedVideo();
    /// Writes the request and place, then plays.
    void myShowIncentivizedVideo(platform::VideoRequest request, platform::VideoPlace place);
    /// True, once, when the video for this request has been watched to its end. Poll it each frame.
    bool takeVideoReward(platform::VideoRequest request);
    /// A screen with a video button has opened.
    void myReachPlacementRewardVideo(const std::string& placement);
    /// A video button was pressed.
    void myTriggerPlacementRewardVideo(const std::string& placement);
    /// Logs that a video was wanted.
    void videoShouldShow(platform::VideoButton button);
    /// Counts a video that was due or shown.
    void triggerVideoRate(platform::CoverageStep step);
    /// Resets the video handshake as an abandoned video does.
    void reFreshVideoState();

    // Interstitials

    /// What a screen does at an ad moment: `resetTriggerAds`, then `myShowBigAd` with the place's usual arguments.
    void offerBigAd(platform::AdPlace place);
    /// Shows an interstitial if the pacing allows one. `interval` is seconds, 0 for the default.
    void myShowBigAd(platform::AdPlace place, int interval, bool countPoints, bool reportShould);
    /// Gives up retrying a postponed interstitial.
    void resetTriggerAds();
    /// Whether enough play has passed for an interstitial.
    bool canShowAdsNew(platform::AdPlace place, int interval, bool countPoints);
    /// Whether the player has passed enough levels for ads and has not bought them off.
    bool isCanShowAds();
    /// Whether the player has passed enough levels and an interstitial is loaded.
    bool myIsBigAdAvailable(int interval = 0);
    /// Drops the wait overlay, so that the next scene gets a new one.
    void resetWaitAdsNode();

    // Banner and native ad

    /// Sets the ad units up, the later ones by timers of `host`.
    void myInitGroup(bool noAds, engine::Node* host);
    /// Takes note of whether the player has bought the ads off.
    void checkAutoShowAds();
    /// The height to keep free at the bottom of the screen, in design units.
    int getBannerHight();
    /// Shows the banner, unless the ads are bought off.
    void myShowBanner();
    /// Takes the banner away.
    void myRemoveBanner();
    /// Whether a native ad is ready.
    bool myisdNativeAdsCanShow();
    /// Shows the native ad in place of the banner, if `isCanShowAds`.
    void myshowNativeAds();
    /// Hides the native ad and brings the banner back.
    void myhideNativeAds();
    /// The same, and loads the next one.
    void myhideAndRefreshNativeAds();

    // Cross-promotion

    /// Starts the cross-promotion module, if it is switched on remotely.
    void LocalPushAd();
    /// Closes its full-screen page.
    void myHidePushAD();
    /// Whether the promoted app is installed.
    bool myifInstallSunquill();
    /// Reports that its button was seen.
    void myImpressionCrossApp();
    /// Follows its button.
    void myGotoCrossApp();

    // Login

    /// Whether the social login is active.
    bool myIsLogIn();
    /// Starts the social login. It ends in `m_fbLoginSuccess` or `m_fbLoginFail`.
    void myLoginFB(platform::LoginPlace place);
    /// Ends the social login.
    void mySignOutFB();
    /// The account's name; the Java side keeps the real one to itself.
    std::string myGetFaceBookName() const { return " "; }
    /// The second login provider does not exist on this platform.
    bool myIsSupportAppleID() const { return false; }
    bool myIsAppleIDAlreadyLogin() const { return false; }
    std::string myGetAppleUserName() const { return {}; }
    void myLoginAppleID() {}
    void myLogoutAppleID() {}

    // Cloud save and news box

    /// Counts play time, and uploads after five minutes of it once a level has been solved.
    void ifUpLoadData(float dt);
    /// Restarts that count and uploads, if `getCanUpLoad`. A newer cloud copy is left alone.
    void upLoadAndReset();
    /// The same, but it replaces any cloud copy.
    void forceUpLoadAndReset();
    /// Asks what the cloud copy holds: `m_metadataState`, `m_metadataText`.
    void myGetFireBaseMetadata();
    /// Asks whether the cloud copy is newer: `getNeedDownLoad`.
    void myIsNeedDownloadFirebaseFile();
    /// Fetches the cloud copy into "Game_download.dat": `m_downloadState`.
    void myDownloadFirebaseFile(bool force);
    /// Whether the running download could be cancelled.
    bool myCancelDownLoad();
    /// Tells the Java side that the downloaded copy is now the local save.
    void mySetFirebaseReplaceDataComplete();
    /// Asks whether there is news: `m_infoboxVersionState`.
    void mygetFireBaseInfoboxVersion();
    /// Fetches the news in the player's language: `m_infoboxState`, `m_infoboxText`.
    void mygetFireBaseInfoboxUpdate();
    /// The version of the news that the Java side holds.
    int mygetInfoboxVersion();

    // Privacy and the rules for minors

    /// Passes on the player's answer in the consent dialog.
    void mySetGDPRResult(int answer);
    /// Settles that no tracking prompt is needed, unless that is already known.
    void myCheckAttState();
    /// The player has answered the tracking prompt.
    void myAttRequestATT() { m_attState = platform::AttState::Answered; }
    /// The system's own tracking prompt does not exist on this platform.
    bool myCheckAttPopUp() const { return false; }
    void myAttChoiceResult(int /*choice*/) {}
    /// Opens the page of privacy choices.
    void openChoiceWeb();
    /// Erases the player's data here and in the cloud, and ends the application two seconds later.
    void deleteData();
    /// Whether the identity check and the rules for minors apply. Only the setting "identity_region" says so.
    bool isChinaByNet();
    /// The age of the player whose identity is stored.
    platform::AgeBucket checkPlayerAge();
    /// Whether minors may play now.
    bool checkYoungPlayerCNEnter();
    /// The seconds left in the present hour.
    int checkYoungPlayerCNCountTime();

    // Sharing and links

    /// Shares the text with the store link. The first share of a screen saves `picture`, or the game's own if null.
    void myShareApp(const std::string& text, engine::Node* picture = nullptr);
    /// Saves a picture of the play area and asks a friend for help.
    void myTakeScreenshot_Ingame();
    /// Opens the platform's rating flow.
    void myShowRateApp();
    /// Opens the feedback mail.
    void mySendEmail();
    /// Opens the game's page on the social network.
    void myFacebook();
    /// Opens a page in the browser.
    void myopenUrl(const std::string& url);
    /// The address of the privacy policy.

    // Leaderboards

    /// Board 0 counts all levels; the others are the game's index plus one.
    void mySubmitScore(int score, int board);
    /// Submits the score of a mini game, 0 to 2.
    void MySubGameSubmitScore(int score, int game);
    /// Opens the leaderboards.
    void myShowGameCenter();
    /// Moves a game's board to the front, as a deep link moves the game.
    void myDeepLinkSort(int position);

    // Reminders

    /// Prepares the daily reminders, if the player wants them.
    void gameDayNotificationNew();
    /// Whether the player wants reminders. This platform schedules none.
    bool myStartNotificationNew(int id, int days, int hours, int minutes, const Texts& titles, const Texts& texts);
    /// Cancels one reminder.
    void myCancelNotificationById(int id);
    /// Whether the system allows the game's notifications.
    bool myIsNotificationEnabled();
    /// Opens the system's settings for them.
    void myGotoSet();
    /// This platform never prompts for them.
    void myNotificationSettingNew() {}

    // Device

    /// Whether the screen is tall and notched.
    bool myIsIphoneX();
    /// Whether the device is online.
    bool myIsNetworkConnected();
    /// In megabytes.
    std::int64_t myGetAvailMemory();
    /// The server's UTC seconds; 0 when unknown.
    std::int64_t mygetNetUTCTimeSec();
    /// The device's language, such as "ja" or "pt_BR".
    std::string myGetLocalLanguage();
    /// The device's languages, separated by commas.
    std::string myGetAllLocalLanguage();
    /// The application's version code.
    std::string myGetVersionBuild();
    /// Whether the game's language is Simplified Chinese.
    bool myIsChina();
    /// The channel's name in analytics.
    std::string myGetPlatform() const { return "Android"; }
    /// This platform neither checks for root nor vibrates.
    bool myIsRootSystem() const { return false; }
    bool myIsDeviceRooted() const { return false; }
    void MyVibrate() {}

private:
    MySdkTool();

    platform::Services& services() override { return *m_services; }

    std::unique_ptr<platform::Services> m_services;
    std::string m_strABLabel;
};

/// Short for `*MySdkTool::getMySdkTool()`.
inline MySdkTool& sdkTool() {
    return *MySdkTool::getMySdkTool();
}
