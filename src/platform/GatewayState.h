#pragma once

#include <string>

namespace platform {

/// The state of a question to the cloud.
enum class Answer { Waiting, Received, Failed };

/// Whether the cloud copy is newer than the local save.
enum class CloudAge { Waiting = -1, NotNewer, Newer, Failed };

/// The state of a download. The Java side may report other failure codes too.
enum class Download { Running = -1, Failed = 0, NoCopy = 1, Done = 100 };

/// Whether the news box must be fetched again.
enum class InfoboxVersion { Waiting, Outdated, Current };

/// The player's consent to tracking.
enum class AttState { Unknown = 0, NoPromptNeeded = 1, Answered = 3 };

/// Whether the home screen has been entered, and rebuilt since.
enum class Refresh { NeverEntered = -1, Entered, Asked, Done };

/// What the gateway's results leave behind for screens to poll, and what screens leave for the gateway.
/// Only the engine's thread touches it.
class GatewayState {
public:
    /// Login results. The main scene clears each when it has acted on it.
    bool m_fbLoginSuccess = false;
    bool m_fbLoginFail = false;
    bool m_appleLoginSuccess = false;
    bool m_appleLoginFail = false;

    /// JSON with the texts "coin", "level" and "cloudversion".
    std::string m_metadataText;
    Answer m_metadataState = Answer::Waiting;
    Download m_downloadState = Download::Running;

    InfoboxVersion m_infoboxVersionState = InfoboxVersion::Waiting;
    Answer m_infoboxState = Answer::Waiting;
    std::string m_infoboxText;

    /// The consent dialog must be shown, once `m_attState` is `NoPromptNeeded`. The main scene clears it.
    bool m_gdprDialogPending = false;
    AttState m_attState = AttState::Unknown;

    /// A click took the promotion window away. The level-complete screen clears it.
    bool m_windowGameClicked = false;

    /// An interstitial was shown on the mission screen. No other follows until that screen clears it.
    bool m_missionAdShown = false;

    /// The start-up cloud check has run.
    bool getifDoOnceLoad() const { return m_ifDoOnceLoad; }
    void setifDoOnceLoad(bool done) { m_ifDoOnceLoad = done; }

    /// A cloud save was downloaded, and the game must be rebuilt from it.
    bool getReloadGame() const { return m_reloadGame; }
    void setReloadGame(bool reload) { m_reloadGame = reload; }

    /// The cloud flow has ended and may be released.
    bool getifReleaseClodWork() const { return m_ifReleaseClodWork; }
    void setifReleaseClodWork(bool release) { m_ifReleaseClodWork = release; }

    /// The answer to `myIsNeedDownloadFirebaseFile`.
    CloudAge getNeedDownLoad() const { return m_needDownLoad; }
    void setNeedDownLoad(CloudAge age) { m_needDownLoad = age; }

    /// A level has been solved since the last upload.
    bool getPassLevelUpLoad() const { return m_passLevelUpLoad; }
    void setPassLevelUpLoad(bool solved) { m_passLevelUpLoad = solved; }

    /// A social login is in progress.
    bool getLoginFBapp() const { return m_loginFBapp; }
    void setLoginFBapp(bool running) { m_loginFBapp = running; }

    /// The local save may replace the cloud copy. False at start and after each login, until the cloud flow allows it.
    bool getCanUpLoad() const { return m_canUpLoad; }
    void setCanUpLoad(bool allowed) { m_canUpLoad = allowed; }

    /// The full-screen promotion page is showing.
    bool getShowPushADNew() const { return m_showPushADNew; }
    void setShowPushADNew(bool showing) { m_showPushADNew = showing; }

    /// The promotion window is on the level-complete screen.
    bool getShowLocalPush() const { return m_showLocalPush; }
    void setShowLocalPush(bool showing) { m_showLocalPush = showing; }

    /// The point rules of the interstitials stand still, for a minute.
    bool getPauseNewAdTime() const { return m_pauseNewAdTime; }
    void setPauseNewAdTime(bool paused) { m_pauseNewAdTime = paused; }

    /// Whether the home screen has been entered, and rebuilt since.
    Refresh getReFreshGame() const { return m_reFreshGame; }
    void setReFreshGame(Refresh state) { m_reFreshGame = state; }

private:
    bool m_ifDoOnceLoad = false;
    bool m_reloadGame = false;
    bool m_ifReleaseClodWork = false;
    CloudAge m_needDownLoad = CloudAge::Waiting;
    bool m_passLevelUpLoad = false;
    bool m_loginFBapp = false;
    bool m_canUpLoad = false;
    bool m_showPushADNew = false;
    bool m_showLocalPush = false;
    bool m_pauseNewAdTime = false;
    Refresh m_reFreshGame = Refresh::NeverEntered;
};

}  // namespace platform
