/*
 * Saves pictures for sharing under the writable path and hands texts, links and mails to the SDK.
 * The share picture is saved at most once for each clearing of a global flag, and both
 * `myShareApp` and `myShareLocal` go through that check. The screenshot has its own file and is
 * taken anew at each call. A failed capture ends in a warning, and the share goes on.
 */
#include "platform/gateway/Sharing.h"

#include <utility>

#include "base/FileIO.h"
#include "base/Log.h"
#include "core/state/UIGlobalData.h"
#include "engine/files/Files.h"
#include "engine/graphics/Capture.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Stage.h"
#include "platform/gateway/Accounts.h"
#include "platform/wire/Sdk.h"

namespace platform::sharing {
namespace {

using engine::files::writablePath;

constexpr char kSharePicture[] = "tessarine.png";
constexpr char kAskPicture[] = "tessarineAsk.png";
// The captured area differs by source: a node handed in by the caller is cut to 907 by 713, the
// game's own sprite to 975 by 975.
constexpr Rect kGivenPictureArea{0, 0, 907, 713};
constexpr Rect kOwnPictureArea{0, 0, 975, 975};
constexpr Color kGround{255, 255, 255, 255};

// The bars around the play area, in design units.
constexpr float kTopBar = 160;
constexpr float kBottomBar = 164;

/// Written as it is drawn, never whole in memory, since only the file is kept.
Status saveSharePicture(engine::Node* picture) {
    const std::string path = writablePath(kSharePicture);
    if (picture) return engine::capturePng(*picture, kGivenPictureArea, 1, kGround, path);
    return engine::capturePng(*engine::Sprite::create("uiRes/Share.png"), kOwnPictureArea, 1, kGround, path);
}

/// The screens clear the flag when they open, so each saves its picture once.
void saveSharePictureOnce(engine::Node* picture) {
    // The flag is set before the attempt, so a failed save is not repeated until a screen clears
    // it.
    if (std::exchange(game_ui::globalData().m_ifSharePicSaved, true)) return;
    if (const Status saved = saveSharePicture(picture); !saved) {
        Log::warning("Sharing without the picture {}: {}", kSharePicture, saved.error());
    }
}

// Cuts out the area above the banner and the bottom bar and below the top bar. `bannerHeight` is
// in design units, as it is added to a bar's height. With a stage 1280 high, a frame of 1920 and a
// banner of 100, the scale is 1.5, the bottom 264 and the height 1280 - 160 - 264 = 856 units, or
// 1284 pixel rows.
Status saveScreenshot_Ingame(int bannerHeight) {
    const engine::Stage& stage = engine::Stage::get();
    const float pixelsPerUnit = stage.frameSize().height / stage.size().height;
    const float bottom = static_cast<float>(bannerHeight) + kBottomBar;
    const float height = stage.size().height - kTopBar - bottom;
    // A tall banner or a small window can leave less than one row of pixels, and that is reported
    // as a failure instead of being captured.
    if (!stage.scene() || height * pixelsPerUnit < 1) return fail("the play area has no rows");
    return engine::capturePng(*stage.scene(), {0, bottom, stage.size().width, height}, pixelsPerUnit, kGround,
                              writablePath(kAskPicture));
}

void myAskShare(const std::string& text) {
    sdk::shareAppAllUrl(text + " " + account::kStorePage.get(), "", account::kPackage, account::kTitle);
}

}  // namespace

void myShareApp(const std::string& text, engine::Node* picture) {
    saveSharePictureOnce(picture);
    myAskShare(text);
}

void myShareLocal(Network network) {
    // If the flag is already set, the file keeps the picture saved earlier, which may be one that
    // a screen gave to `myShareApp`.
    saveSharePictureOnce(nullptr);
    // Any network other than Facebook and Instagram goes to Twitter.
    const auto share = network == Network::Facebook    ? sdk::shareAppFacebook
                       : network == Network::Instagram ? sdk::shareAppInstagram
                                                       : sdk::shareAppTwitter;
    sdk::requestExternalStorage();
    share(account::kTitle, writablePath(kSharePicture), account::kStoreId.get(), account::kTitle);
}

void myTakeScreenshot_Ingame(int bannerHeight) {
    if (const Status saved = saveScreenshot_Ingame(bannerHeight); !saved) {
        Log::warning("Sharing without the picture {}: {}", kAskPicture, saved.error());
    }
    myAskShare(game_ui::localized("ask_sharestr"));
}

void deletePictures() {
    for (const char* name : {kSharePicture, kAskPicture}) {
        // A failed removal is only logged, so the other picture is still tried.
        if (const Status removed = file::remove(writablePath(name)); !removed) Log::warning("{}", removed.error());
    }
}

void sendMail(const std::string& address, const std::string& topic) {
    // For version 1.2 and topic "bug" the subject is the title followed by "_ANDROID_1.2_bug".
    const std::string subject = fmt::format("{}_ANDROID_{}_{}", account::kTitle, sdk::getVersionName(), topic);
    sdk::mailWithAttach(address, subject, sdk::getEmailBody(), "");
}

}  // namespace platform::sharing
