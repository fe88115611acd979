/*
 * Forwards the game's platform calls to the services owned by one lazily made gateway, or straight
 * to static helpers and the sdk functions of the wire layer. Flags that the wire returns become
 * bools by comparison with 0. Requests return at once, and handlePendingResults drains the inbox
 * in which their results wait. initSDKTool has to start the services before reports can come in;
 * after that sdkUpdate drives them frame by frame. A few methods touch two services or wire calls
 * in a fixed order, and those orders matter.
 */
#include "platform/MySdkTool.h"

#include <utility>

#include "base/Clock.h"
#include "core/state/GoodsData.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "platform/gateway/Accounts.h"
#include "platform/gateway/Reminders.h"
#include "platform/gateway/Services.h"
#include "platform/gateway/Sharing.h"
#include "platform/wire/Sdk.h"

using namespace platform;
using game_ui::globalData;

namespace {

// Read by isChinaByNet alone, and off unless the setting says otherwise.
constexpr core::SwitchSetting kIdentityRegion{"identity_region", false};
constexpr char kAbLabelPrefix[] = "ABTest:7.403:Value_";

// The header repeats the pacer's default so that screens need not include the pacer. This stops
// the build if the two numbers drift apart.
static_assert(MySdkTool::kDefaultAdInterval == InterstitialPacer::kDefaultInterval);

/// Not destroyed at exit: the Java side's threads may report until the process ends.
MySdkTool* mySdkTool = nullptr;

// The wire call for product ids takes the list's length as an int beside the list.
int count(const MySdkTool::Texts& texts) {
    return static_cast<int>(texts.size());
}

}  // namespace

// The null check takes no lock, so two threads could each make an instance; this is why callers
// must stay on the engine's thread. After a purge the next call makes a fresh gateway, which still
// needs initSDKTool.
MySdkTool* MySdkTool::getMySdkTool() {
    if (!mySdkTool) mySdkTool = new MySdkTool;
    return mySdkTool;
}

void MySdkTool::purgeMySdkTool() {
    // The sink goes first, so that a report arriving from now on is not handed to services that
    // are being destroyed.
    sdk::setReportSink({});
    // The pointer is already null when the destructor runs, so code called from there must not ask
    // for the instance: it would create a new one.
    delete std::exchange(mySdkTool, nullptr);
}

// Services receives a reference to a gateway that is still being built: m_strABLabel is declared
// later and does not exist yet, and the global pointer is still unset. A service constructor may
// keep the reference but must not read the label or call getMySdkTool, which would start a second
// construction. The body then gives the label its first value, for ad type 0.
MySdkTool::MySdkTool() : m_services(std::make_unique<Services>(*this)) {
    myABtestValue(0);
}

// Defaulted here and not in the header, because unique_ptr needs the complete Services type to
// delete it.
MySdkTool::~MySdkTool() = default;

// Life cycle

void MySdkTool::initSDKTool() {
    m_services->start(myGetPlatform());
}

void MySdkTool::sdkUpdate(float dt) {
    m_services->update(dt);
    // Settles the tracking state on the first frame; on later frames it finds the state known and
    // changes nothing.
    myCheckAttState();
}

void MySdkTool::handlePendingResults() {
    m_services->inbox.drain();
}

void MySdkTool::oneHourResume() {
    m_services->analytics.oneHourResume();
}

// Remote values

std::int64_t MySdkTool::myGetFrieBaseCfgLong_real(const std::string& key) {
    return m_services->remote.config(key);
}

// The language is tested before the lookup, so in Simplified Chinese not even a row of the local
// table has an effect.
std::int64_t MySdkTool::myABtestCfgLong(const std::string& key) {
    return myIsChina() ? 0 : m_services->remote.config(key);
}

// Unlike the numeric lookups, this asks the wire directly and does not pass through the remote
// service.
std::string MySdkTool::myGetFrieBaseCfgString(const std::string& key) {
    return sdk::getFireBaseCfgString(key);
}

std::int64_t MySdkTool::myGetFirebaseABTestValue(const std::string& key) {
    return m_services->remote.abTest(key);
}

int MySdkTool::myGetMixpanelCfgLong(const std::string& key) {
    return m_services->remote.secondAbTest(key);
}

std::int64_t MySdkTool::myGetMixpanelCfgLongCheck(const std::string& key) {
    const auto fixed = m_services->remote.fixed(key);
    // The test is for presence, not for the value: a fixed 0 is returned as 0 and does not fall
    // through to the wire.
    return fixed ? *fixed : sdk::getMixpanelCfgLongWorkRound(key);
}

void MySdkTool::ABtestCfg() {
    m_services->interstitials.ABtestCfg();
}

// Replaces the whole label and does not append to it: after 0 and then 2, it ends in "Value_2".
void MySdkTool::myABtestValue(int value) {
    m_strABLabel = kAbLabelPrefix + std::to_string(value);
}

// Analytics

void MySdkTool::myTGAEvent(const std::string& name, const Texts& names, const Texts& values) {
    m_services->analytics.myTGAEvent(name, names, values);
}

void MySdkTool::mySetTGAUserProperties(const Texts& names, const Texts& values) {
    m_services->analytics.mySetTGAUserProperties(names, values);
}

void MySdkTool::mySetTGAEventPublicProperties(const Texts& names, const Texts& values) {
    m_services->analytics.mySetTGAEventPublicProperties(names, values);
}

void MySdkTool::myFirebaseEventProperty(const std::string& name, const Texts& names, const Texts& values) {
    Analytics::myFirebaseEventJsonObject(name, names, {values.begin(), values.end()});
}

void MySdkTool::myFirebaseSetUserProperty(const std::string& name, const std::string& value) {
    Analytics::myFirebaseSetUserProperty(name, value);
}

void MySdkTool::myFaceBookEvent(const std::string& name) {
    sdk::FacebookEvent(name);
}

void MySdkTool::myTenjinEvent(const std::string& name) {
    Analytics::myTenjinEvent(name);
}

void MySdkTool::myTGAEventPro(FunnelStep step) {
    m_services->analytics.myTGAEventPro(step);
}

void MySdkTool::mySendTenjinLogin() {
    Analytics::mySendTenjinLogin();
}

void MySdkTool::triggerUAEvent() {
    m_services->acquisition.triggerUAEvent();
}

void MySdkTool::myAddDayStartLevel() {
    sdk::addDayStartLevel();
}

void MySdkTool::myAddDayCompleteLevel() {
    sdk::addDayCompleteLevel();
}

void MySdkTool::myGameLoadFinish() {
    sdk::gameLoadFinish();
}

// Store

void MySdkTool::myPurchase(Product product) {
    // The enum's value is the index into All_goods_id, so the two must keep the same order. An
    // index past the end makes at() throw. Products other than NoAds are bought as packs here; a
    // caller that needs another kind uses the overload with the id.
    myPurchase(game_ui::All_goods_id.at(static_cast<std::size_t>(product)),
               product == Product::NoAds ? PurchaseKind::NoAds : PurchaseKind::Pack);
}

void MySdkTool::myPurchase(const std::string& productId, PurchaseKind kind) {
    m_services->purchases.myPurchase(productId, kind);
}

void MySdkTool::myDeclareNoneConsumableProducts(const Texts& productIds) {
    sdk::declareNoneConsumableProducts(productIds, count(productIds));
}

void MySdkTool::myGetAllProductsInfoNew(const Texts& productIds, const Texts& otherIds) {
    m_services->purchases.askPrices(productIds, otherIds);
}

// Rewarded video

bool MySdkTool::myFetchIncentivizedVideo() {
    return m_services->video.myFetchIncentivizedVideo();
}

void MySdkTool::myShowIncentivizedVideo() {
    m_services->video.myShowIncentivizedVideo();
}

void MySdkTool::myShowIncentivizedVideo(VideoRequest request, VideoPlace place) {
    globalData().m_videoPlace = static_cast<int>(request);
    globalData().m_videoRequest = static_cast<int>(place);
    // Readiness is asked first because the show relies on the remembered answer, which could
    // otherwise be an old one.
    myFetchIncentivizedVideo();
    myShowIncentivizedVideo();
}

bool MySdkTool::takeVideoReward(VideoRequest request) {
    return RewardedVideo::takeReward(request);
}

void MySdkTool::myReachPlacementRewardVideo(const std::string& placement) {
    sdk::reachPlacementRewardVideo(placement);
}

void MySdkTool::myTriggerPlacementRewardVideo(const std::string& placement) {
    sdk::triggerPlacementRewardVideo(placement);
}

void MySdkTool::videoShouldShow(VideoButton button) {
    RewardedVideo::videoShouldShow(button);
}

void MySdkTool::triggerVideoRate(CoverageStep step) {
    m_services->analytics.triggerRate(AdKind::Video, step);
}

void MySdkTool::reFreshVideoState() {
    RewardedVideo::reFreshVideoState();
}

// Interstitials

void MySdkTool::offerBigAd(AdPlace place) {
    // Ends the retries of an earlier postponed ad before this moment makes its own attempt.
    resetTriggerAds();
    // The points of the next level were counted when the level was solved.
    myShowBigAd(place, usualInterval(place), place != AdPlace::Next, true);
}

void MySdkTool::myShowBigAd(AdPlace place, int interval, bool countPoints, bool reportShould) {
    m_services->interstitials.myShowBigAd(place, interval, countPoints, reportShould);
}

void MySdkTool::resetTriggerAds() {
    m_services->interstitials.resetTriggerAds();
}

bool MySdkTool::canShowAdsNew(AdPlace place, int interval, bool countPoints) {
    return m_services->interstitials.canShowAdsNew(place, interval, countPoints);
}

bool MySdkTool::isCanShowAds() {
    return m_services->interstitials.isCanShowAds();
}

bool MySdkTool::myIsBigAdAvailable(int interval) {
    return m_services->interstitials.myIsBigAdAvailable(interval);
}

void MySdkTool::resetWaitAdsNode() {
    m_services->interstitials.waitOverlay().hideAdsWaitStart();
}

// Banner and native ad

void MySdkTool::myInitGroup(bool noAds, engine::Node* host) {
    // The host is dereferenced at once, so it must not be null.
    m_services->adUnits.myInitGroup(noAds, *host);
}

// Banner and interstitials each take their own note of the purchase, so both have to be told.
void MySdkTool::checkAutoShowAds() {
    m_services->banner.checkAutoShowAds();
    m_services->interstitials.checkAutoShowAds();
}

int MySdkTool::getBannerHight() {
    return m_services->banner.getBannerHight();
}

void MySdkTool::myShowBanner() {
    Banner::myShowBanner();
}

void MySdkTool::myRemoveBanner() {
    m_services->banner.myRemoveBanner();
}

bool MySdkTool::myisdNativeAdsCanShow() {
    return sdk::isCanShowNativeAds() != 0;
}

void MySdkTool::myshowNativeAds() {
    // Leaves before either wire call, so a player without ads keeps the present banner state.
    if (!isCanShowAds()) return;
    sdk::showNativeAds();
    sdk::hideBanner();
}

// Asks for the banner even if no native ad was showing; whether one may appear is left to the
// banner's own check.
void MySdkTool::myhideNativeAds() {
    sdk::hideNativeAds();
    myShowBanner();
}

void MySdkTool::myhideAndRefreshNativeAds() {
    sdk::hideAndRefreshNativeAds();
    myShowBanner();
}

// Cross-promotion

void MySdkTool::LocalPushAd() {
    // Cleared before the remote switch is read, so the flag is also false when the module stays
    // off. Only the value 1 turns it on; 0 or 2 returns here.
    setShowLocalPush(false);
    if (myGetFrieBaseCfgLong_real(remote::kLocalPushAd) != 1) return;
    // The callback goes through the gateway and not straight to the promotion service, so that a
    // close from the page also reaches the interstitials.
    m_services->promotion.initNewPushAD([this] { myHidePushAD(); });
}

void MySdkTool::myHidePushAD() {
    m_services->promotion.myHidePushAD();
    // The page counts as an ad for the interstitials, so they hear of its closing after it is
    // hidden.
    m_services->interstitials.adClosed();
}

bool MySdkTool::myifInstallSunquill() {
    return sdk::ifInstallSoftware(account::kPromotedPackage) != 0;
}

void MySdkTool::myImpressionCrossApp() {
    sdk::requestImpressionUrl(account::kPromotionImpression.get());
}

void MySdkTool::myGotoCrossApp() {
    sdk::openUrl(account::kPromotionClick.get());
}

// Login

bool MySdkTool::myIsLogIn() {
    return sdk::isFacebookAlreadyLogin() != 0;
}

// The place has no influence on the login.
void MySdkTool::myLoginFB(LoginPlace /*place*/) {
    m_services->cloud.myLoginFB();
}

void MySdkTool::mySignOutFB() {
    sdk::logoutFacebook();
}

// Cloud save and news box

void MySdkTool::ifUpLoadData(float dt) {
    m_services->cloud.ifUpLoadData(dt);
}

// Differs from forceUpLoadAndReset only in the mode, which decides whether a newer cloud copy is
// respected.
void MySdkTool::upLoadAndReset() {
    m_services->cloud.upLoadAndReset(CloudSave::Upload::Plain);
}

void MySdkTool::forceUpLoadAndReset() {
    m_services->cloud.upLoadAndReset(CloudSave::Upload::Forced);
}

void MySdkTool::myGetFireBaseMetadata() {
    m_services->cloud.myGetFireBaseMetadata();
}

void MySdkTool::myIsNeedDownloadFirebaseFile() {
    m_services->cloud.myIsNeedDownloadFirebaseFile();
}

void MySdkTool::myDownloadFirebaseFile(bool force) {
    m_services->cloud.myDownloadFirebaseFile(force);
}

bool MySdkTool::myCancelDownLoad() {
    return sdk::cancelDownloadFirebaseFile() != 0;
}

void MySdkTool::mySetFirebaseReplaceDataComplete() {
    sdk::setFirebaseReplaceDataComplete();
}

void MySdkTool::mygetFireBaseInfoboxVersion() {
    sdk::getFireBaseInfoboxVersion(account::kCloudFolder);
}

void MySdkTool::mygetFireBaseInfoboxUpdate() {
    CloudSave::mygetFireBaseInfoboxUpdate();
}

int MySdkTool::mygetInfoboxVersion() {
    return sdk::getInfoboxVersion();
}

// Privacy and the rules for minors

void MySdkTool::mySetGDPRResult(int answer) {
    sdk::setGDPRResult(answer);
}

void MySdkTool::myCheckAttState() {
    // Only Unknown is replaced, so an Answered set by myAttRequestATT survives the call made on
    // each frame.
    if (m_attState == AttState::Unknown) m_attState = AttState::NoPromptNeeded;
}

void MySdkTool::openChoiceWeb() {
    Privacy::openChoiceWeb();
}

void MySdkTool::deleteData() {
    m_services->privacy.deleteData();
}

// No network is asked, and the game's language plays no part; myIsChina is a separate question and
// the two can differ.
bool MySdkTool::isChinaByNet() {
    return kIdentityRegion.get();
}

// The age is worked out anew on each call from the stored identity number and the present time, so
// it changes as the player gets older.
AgeBucket MySdkTool::checkPlayerAge() {
    return ageBucket(core::store().get(key::kIdentityNumber), Clock::now());
}

bool MySdkTool::checkYoungPlayerCNEnter() {
    // The clock gets the server's seconds and the device's time, because the server's are 0 when
    // unknown. checkYoungPlayerCNCountTime builds its clock in the same way, so that admission and
    // countdown agree; change both together.
    return inPlayWindow(playClock(mygetNetUTCTimeSec(), Clock::now()));
}

int MySdkTool::checkYoungPlayerCNCountTime() {
    return secondsLeftInHour(playClock(mygetNetUTCTimeSec(), Clock::now()));
}

// Sharing and links

void MySdkTool::myShareApp(const std::string& text, engine::Node* picture) {
    sharing::myShareApp(text, picture);
}

void MySdkTool::myTakeScreenshot_Ingame() {
    // The banner's height goes along because that strip at the bottom is not part of the play
    // area.
    sharing::myTakeScreenshot_Ingame(getBannerHight());
}

void MySdkTool::myShowRateApp() {
    sdk::rateAppSystem(account::kPackage, account::kStoreId.get());
}

void MySdkTool::mySendEmail() {
    sharing::sendMail(account::kSupportMail.get(), "FeedBack");
}

void MySdkTool::myFacebook() {
    const std::string id = account::kSocialPageId.get();
    // The parentheses join "-" and the id into a std::string first, which also works if the title
    // is a plain character array. An id of 42 gives the title followed by "-42".
    sdk::faceBook(account::kTitle + ("-" + id), id);
}

void MySdkTool::myopenUrl(const std::string& url) {
    sdk::openUrl(url);
}

// Leaderboards

void MySdkTool::mySubmitScore(int score, int board) {
    m_services->leaderboards.mySubmitScore(score, board);
}

void MySdkTool::MySubGameSubmitScore(int score, int game) {
    Leaderboards::MySubGameSubmitScore(score, game);
}

void MySdkTool::myShowGameCenter() {
    sdk::showGameCenter();
}

void MySdkTool::myDeepLinkSort(int position) {
    m_services->leaderboards.myDeepLinkSort(position);
}

// Reminders

void MySdkTool::gameDayNotificationNew() {
    reminders::gameDayNotificationNew();
}

// Ignores its arguments and schedules nothing; true means only that the player wants reminders.
bool MySdkTool::myStartNotificationNew(int /*id*/, int /*days*/, int /*hours*/, int /*minutes*/,
                                       const Texts& /*titles*/, const Texts& /*texts*/) {
    return reminders::wanted();
}

void MySdkTool::myCancelNotificationById(int id) {
    sdk::cancelNotificationById(id);
}

bool MySdkTool::myIsNotificationEnabled() {
    return sdk::isNotificationEnabled() != 0;
}

void MySdkTool::myGotoSet() {
    sdk::goToSet();
}

// Device

bool MySdkTool::myIsIphoneX() {
    return sdk::isIphoneX() != 0;
}

bool MySdkTool::myIsNetworkConnected() {
    return sdk::isNetworkConnected() != 0;
}

std::int64_t MySdkTool::myGetAvailMemory() {
    return sdk::getAvailMemory();
}

std::int64_t MySdkTool::mygetNetUTCTimeSec() {
    return sdk::getNetUTCTimeSec();
}

std::string MySdkTool::myGetLocalLanguage() {
    return sdk::getLocalLanguage();
}

std::string MySdkTool::myGetAllLocalLanguage() {
    return sdk::getAllLocalLanguage();
}

std::string MySdkTool::myGetVersionBuild() {
    return std::to_string(sdk::getVersion());
}

// Goes by the language chosen in the game, not by the device's language or region, so the answer
// can change when the player switches.
bool MySdkTool::myIsChina() {
    return globalData().language() == Language::SimplifiedChinese;
}
