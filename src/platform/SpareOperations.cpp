/*
 * Forwards ad, store, sharing and game-service calls to the objects behind services() or straight
 * to the sdk functions, and does some work of its own on revenue, files and text. The class has no
 * data members: pacing lives in the services, and the copied version in core::store(). The two
 * copying methods differ: one hands the work to the SDK once per version, the other goes through
 * copyAsset and answers whether it worked.
 */
#include "platform/SpareOperations.h"

#include <algorithm>
#include <numeric>

#include "base/FileIO.h"
#include "base/Log.h"
#include "core/state/GoodsData.h"
#include "core/state/UIGlobalData.h"
#include "core/store/UserFileData.h"
#include "engine/files/Files.h"
#include "engine/scene/Stage.h"
#include "platform/gateway/Accounts.h"
#include "platform/gateway/Services.h"
#include "platform/gateway/Sharing.h"
#include "platform/wire/Sdk.h"

namespace platform {
namespace {

constexpr Key<int> kCopiedVersion{"curVersionCode"};
constexpr std::size_t kAssetPrefixLength = 7;
constexpr int kAllFormats = 0;

// Reads the whole asset before it touches the target, so an asset that cannot be read leaves an
// earlier copy as it was.
Status copyAsset(const std::string& asset, const std::string& name) {
    // Two dots are refused anywhere in the name, so "a..b" fails as well as "../b".
    if (name.empty() || name.find("..") != name.npos) return fail("\"{}\" is no name in the writable folder", name);
    const Result<std::string> bytes = engine::files::readAsset(asset);
    return bytes ? file::replace(engine::files::writablePath(name), *bytes) : bytes.failure();
}

}  // namespace

void SpareOperations::myInitAd(bool videoOnly) {
    AdUnits::myInitAd(videoOnly);
}

void SpareOperations::myInitWithPlacement(bool videoOnly) {
    AdUnits::myInitWithPlacement(videoOnly, services().interstitials.testGroup());
}

void SpareOperations::myInitWithAny(bool videoOnly) {
    AdUnits::myInitWithAny(videoOnly);
}

void SpareOperations::myAutoShowBanner(float dt) {
    services().banner.myAutoShowBanner(dt);
}

void SpareOperations::clickBannerBack() {
    game_ui::globalData().m_ifBannerClicked = true;
}

void SpareOperations::myAutoFetchBigAds(float dt) {
    services().interstitials.myAutoFetchBigAds(dt);
}

void SpareOperations::reFreshBigAds() {
    services().interstitials.reFreshBigAds();
}

bool SpareOperations::myIsBigAdAvailableGroup(int interval) {
    return Interstitials::myIsBigAdAvailableGroup(interval);
}

void SpareOperations::myShowBigAdWithPlacementInterval(AdPlace /*place*/, int interval) {
    // The event is sent before the SDK is asked, so it counts requests, whether or not an ad then
    // appears.
    services().analytics.myTGAEventPro(FunnelStep::InterstitialShown);
    interval != 0 ? sdk::showInterstitialGroupInterval(interval) : sdk::showInterstitialGroup();
}

void SpareOperations::resetADStime() {
    services().interstitials.pacer().restartCoolDown();
}

bool SpareOperations::canShowAdsNew_Test(int interval) {
    return services().interstitials.pacer().isTimerReportDue(interval);
}

void SpareOperations::resetADStime_Test() {
    services().interstitials.pacer().restartTimerReport();
}

double SpareOperations::myGetAdsDayRevenue(int format, int days) {
    const Revenue revenue = parseDayRevenue(sdk::getAdsDayRevenue(days));
    // The start value must be 0.0: with an integer 0, accumulate would cut the fraction at each
    // step.
    if (format == kAllFormats) return std::accumulate(revenue.begin(), revenue.end(), 0.0);
    // Formats count from 1 and the entries from 0. With revenue {0.5, 0.25, 1}, format 2 gives
    // 0.25, format 0 above gives 1.75, and -1 or 4 gives 0.
    return format >= 1 && format <= std::ssize(revenue) ? revenue[format - 1] : 0;
}

void SpareOperations::gameStartEventCheck() {
    services().analytics.triggerRate(AdKind::Banner, CoverageStep::Due);
}

void SpareOperations::purchaseCallBack_ios(const std::string& productId, bool succeeded, bool restored) {
    const bool passedOver = restored && productId == game_ui::goods::kStarterPack;
    services().purchases.purchaseCallBack_android(passedOver ? "" : productId, succeeded, restored);
}

int SpareOperations::myGetFrieBaseCfgLong(const std::string& key) {
    if (key == "gameover_ad_interval") return static_cast<int>(InterstitialPacer::kDefaultInterval);
    return key == "plumber_level" ? 1 : 0;
}

std::int64_t SpareOperations::getFirebaseV() {
    return sdk::getFireBaseCfgLong(remote::kVersionBack);
}

void SpareOperations::myShareLocal(Network network) {
    sharing::myShareLocal(network);
}

void SpareOperations::myInviteFb() {
    sdk::inviteFacebook(account::kInviteLink.get(), "");
}

void SpareOperations::myInstagram() {
    sdk::instagram(account::kPhotoAccount.get());
}

void SpareOperations::myTwitter() {
    sdk::twitter(account::kMessageAccount.get());
}

void SpareOperations::myShowLeaderboard() {
    services().leaderboards.myShowLeaderboard();
}

void SpareOperations::myShowAchievements() {
    sdk::showAchievements();
}

void SpareOperations::myCopyFileFromAssetsToSDCard() {
    const int version = sdk::getVersion();
    // Tested for equality, so a lower version copies again too, while further calls under the same
    // version return here.
    if (core::store().get(kCopiedVersion) == version) return;
    sdk::copyFileFromAssetsToSDCard("plist/tessarine", engine::files::writablePath("tessarine"));
    core::store().set(kCopiedVersion, version);
}

bool SpareOperations::copyFile(const std::string& asset) {
    // min keeps substr within the text: an asset of five characters gives an empty name, which
    // copyAsset refuses, where substr(7) would throw.
    const std::string name = asset.substr(std::min(kAssetPrefixLength, asset.size()));
    const Status copied = copyAsset(asset, name);
    Log::info("LocalPushAd {} {}", engine::files::writablePath(name), copied ? "suc." : "failed. " + copied.error());
    return static_cast<bool>(copied);
}

std::vector<std::string> SpareOperations::split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // The body runs once even for an empty text, which gives one empty piece. With the separator
    // ",", "a,,b," gives "a", "" and "b": after the last comma start equals the size and the loop
    // ends.
    do {
        // An empty separator would be found at once and never move start on, so the whole text
        // becomes one piece. A separator that is not found gives npos, which min turns into the
        // end of the text.
        const std::size_t end = separator.empty() ? text.size() : std::min(text.find(separator, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + separator.size();
    } while (start < text.size());
    return pieces;
}

void SpareOperations::exitfunc() {
    engine::Stage::get().quit();
}

}  // namespace platform
