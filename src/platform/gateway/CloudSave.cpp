/*
 * Runs the social login, moves the save file to and from the cloud and fetches the news box.
 * Requests go out through the SDK, and the handlers that `start` registers put the answers into
 * the shared gateway state, where other code picks them up. Login, metadata and download results
 * are published after `kResultDelay`, the others at once. Uploads depend on that state too: they
 * need cloud use to be possible, uploading to be allowed and, for the automatic ones, a solved
 * level.
 */
#include "platform/gateway/CloudSave.h"

#include "core/data/ConfigTables.h"
#include "core/state/UIGlobalData.h"
#include "core/store/CCMyUserDefault.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/files/Files.h"
#include "platform/GatewayState.h"
#include "platform/gateway/Accounts.h"
#include "platform/gateway/Analytics.h"
#include "platform/gateway/Later.h"
#include "platform/gateway/Patience.h"
#include "platform/gateway/ResultInbox.h"
#include "platform/wire/Sdk.h"

namespace platform {
namespace {

using account::kCloudFolder;
using sdk::Arguments;
using sdk::Native;

constexpr Key<float> kUploadPlayTime{"id_42"};
constexpr Key<bool> kLoginReported{"id_61"};

constexpr float kUploadSeconds = 300;
constexpr float kStorePlayTimeSeconds = 60;

/// By language index, from English on.
constexpr const char* kNewsLanguages[kLanguageCount] = {"en",    "ja", "it", "fr", "es", "pt",
                                                        "zh_CN", "zh", "de", "ko", "ru"};

std::string savePath() {
    return engine::files::writablePath(core::kSaveFileName);
}

std::string metadata(int coins, int level, int version) {
    return GetJson({"coin", "level", "cloudversion"},
                   {std::to_string(coins), std::to_string(level), std::to_string(version)});
}

}  // namespace

void CloudSave::start(ResultInbox& inbox) {
    // Continues the count of earlier runs, so several short runs can together reach the 300
    // seconds.
    m_uploadPlayTime = core::store().get(kUploadPlayTime);
    inbox.on(Native::nativeFacebookLoginSuccess, [this] { fbLoginSuccess(); });
    inbox.on(Native::nativeFacebookLoginFailed, [this] {
        // The time-out has failed the login already.
        if (m_patience.answered(Awaited::Login) != Patience::Arrival::Late) endLogin(m_state.m_fbLoginFail);
    });
    listenForCloud(inbox);
    listenForNews(inbox);
}

void CloudSave::myLoginFB() {
    if (!core::store().get(kLoginReported)) {
        core::store().set(kLoginReported, true);
        m_analytics.myTGAEvent("gga_facebook_login");
    }
    m_state.setCanUpLoad(false);
    m_state.setLoginFBapp(true);
    // The wait begins before the login is started, so even an immediate answer finds it in place.
    m_patience.await(Awaited::Login, [this] { endLogin(m_state.m_fbLoginFail); });
    sdk::loginFacebook();
}

void CloudSave::ifUpLoadData(float dt) {
    if (!game_ui::globalData().getCanUseCloud()) return;
    m_uploadSaveTimer += dt;
    // The count stops once it reaches 300 seconds. While the player then waits for a solved level,
    // the check made each minute finds the stored value unchanged and skips the write.
    if (m_uploadPlayTime < kUploadSeconds) m_uploadPlayTime += dt;

    if (m_uploadSaveTimer >= kStorePlayTimeSeconds) {
        m_uploadSaveTimer = 0;
        if (core::store().get(kUploadPlayTime) != m_uploadPlayTime)
            core::store().set(kUploadPlayTime, m_uploadPlayTime);
    }
    if (m_uploadPlayTime >= kUploadSeconds && m_state.getPassLevelUpLoad()) upLoadAndReset(Upload::Plain);
}

void CloudSave::upLoadAndReset(Upload kind) {
    if (!game_ui::globalData().getCanUseCloud()) return;
    UserFileData& store = core::store();
    // The count and the level mark are reset before it is known whether an upload will happen. If
    // uploading is not allowed or saving fails, the next automatic try needs another 300 seconds
    // and another solved level.
    m_state.setPassLevelUpLoad(false);
    m_uploadPlayTime = 0;
    m_uploadSaveTimer = 0;
    store.set(kUploadPlayTime, m_uploadPlayTime);

    // The file must hold what the metadata says of it.
    if (!m_state.getCanUpLoad() || !store.saveNow()) return;
    const auto upload = kind == Upload::Forced ? sdk::forceUploadFirebaseFile : sdk::uploadFirebaseFile;
    upload(kCloudFolder, savePath(),
           metadata(store.get(key::kCoins), store.get(key::kPlayerLevel), cloudDataVersion()));
}

void CloudSave::myGetFireBaseMetadata() {
    // The state is reset before the request, so an answer that comes at once is not overwritten,
    // and the text of an earlier answer cannot pass for the new one.
    m_state.m_metadataState = Answer::Waiting;
    m_state.m_metadataText.clear();
    sdk::getFirebaseMetaData(kCloudFolder, savePath(), metadata(0, 0, 0));
}

void CloudSave::myIsNeedDownloadFirebaseFile() {
    m_state.setNeedDownLoad(CloudAge::Waiting);
    sdk::isNeedDownloadFirebaseFile(kCloudFolder, savePath());
}

void CloudSave::myDownloadFirebaseFile(bool force) {
    m_state.m_downloadState = Download::Running;
    const auto download = force ? sdk::forceDownloadFirebaseFile : sdk::downloadFirebaseFile;
    // The download goes to a file name of its own, not to the path that uploads are read from.
    // Putting the downloaded save to use is a separate step.
    download(kCloudFolder, savePath(), engine::files::writablePath(core::kDownloadedSaveFileName));
}

void CloudSave::mygetFireBaseInfoboxUpdate() {
    const int language = static_cast<int>(game_ui::globalData().language()) - static_cast<int>(Language::English);
    sdk::getFireBaseInfoboxUpdate(kCloudFolder, kNewsLanguages[language]);
}

void CloudSave::deleteAccountData() {
    // The deletion is requested before the logout, while the login still stands.
    sdk::deleteFirebaseFile(kCloudFolder, savePath());
    if (sdk::isFacebookAlreadyLogin()) sdk::logoutFacebook();
}

void CloudSave::fbLoginSuccess() {
    // The result is ignored on purpose: unlike a failure, a success that arrives after the
    // time-out still counts. In that case the failure flag may have been set earlier.
    m_patience.answered(Awaited::Login);
    // Closed once more, because a late success can come long after `myLoginFB` closed it.
    m_state.setCanUpLoad(false);
    // Only a reward in the state "none" becomes due, so logging in again does not renew one that
    // has moved on.
    if (core::store().get(key::kLoginReward) == key::kLoginRewardNone) {
        core::store().set(key::kLoginReward, key::kLoginRewardDue);
    }
    endLogin(m_state.m_fbLoginSuccess);
}

void CloudSave::endLogin(bool& resultFlag) {
    // The reference is used after this method has returned, so it must name something that lives
    // on; both callers pass fields of `m_state`. The login is marked as ended before the result is
    // set, so code that sees the result no longer sees a running login.
    later(kResultDelay, [this, &resultFlag] {
        m_state.setLoginFBapp(false);
        resultFlag = true;
    });
}

void CloudSave::listenForCloud(ResultInbox& inbox) {
    // The handlers hold copies of these two helpers, since the local ones are gone when this
    // method returns.
    const auto endMetadata = [this](Answer answer) {
        later(kResultDelay, [this, answer] { m_state.m_metadataState = answer; });
    };
    const auto endDownload = [this](Download result) {
        later(kResultDelay, [this, result] { m_state.m_downloadState = result; });
    };
    inbox.on(Native::nativefirebaseGetMetaDataSuccess, [this, endMetadata](const Arguments& result) {
        // The text is stored at once and the state only after the delay, so the text is there when
        // the state turns to `Received`.
        m_state.m_metadataText = result.text(0);
        endMetadata(Answer::Received);
    });
    inbox.on(Native::nativefirebaseGetMetaDataFailed, [endMetadata] { endMetadata(Answer::Failed); });
    inbox.on(Native::nativefirebaseDownloadFileSuccess, [endDownload] { endDownload(Download::Done); });
    inbox.on(Native::nativefirebaseDownloadFileFailed,
             [endDownload](const Arguments& result) { endDownload(static_cast<Download>(result.number(0))); });
    inbox.on(Native::nativefirebaseIsNeedDownloadFile,
             [this](const Arguments& result) { m_state.setNeedDownLoad(static_cast<CloudAge>(result.number(0))); });
}

void CloudSave::listenForNews(ResultInbox& inbox) {
    inbox.on(Native::nativefirebaseInfoboxIsNeedUpdate, [this](const Arguments& result) {
        m_state.m_infoboxVersionState = result.number(0) != 0 ? InfoboxVersion::Outdated : InfoboxVersion::Current;
    });
    inbox.on(Native::nativefirebaseInfoboxGetUpdateSuccess, [this](const Arguments& result) {
        // The text is set before the state, so whoever sees `Received` finds the new text.
        m_state.m_infoboxText = result.text(0);
        m_state.m_infoboxState = Answer::Received;
    });
    inbox.on(Native::nativefirebaseInfoboxGetUpdateFailed, [this] { m_state.m_infoboxState = Answer::Failed; });
}

}  // namespace platform
