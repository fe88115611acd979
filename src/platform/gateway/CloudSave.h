#pragma once

namespace platform {

class Analytics;
class GatewayState;
class Patience;
class ResultInbox;

/// The social login, the cloud copy of the save file and the news box. Answers land in the gateway's state.
class CloudSave {
public:
    /// A plain upload leaves a newer cloud copy alone.
    enum class Upload { Plain, Forced };

    CloudSave(GatewayState& state, Analytics& analytics, Patience& patience)
        : m_state(state), m_analytics(analytics), m_patience(patience) {}

    /// Registers the handlers and reads the play time that earlier runs have counted.
    void start(ResultInbox& inbox);

    /// Starts the login. Uploads wait until the cloud flow has looked at the account's copy. A login that does not
    /// answer in time has failed; one that succeeds later is taken all the same.
    void myLoginFB();

    /// Counts play time, and uploads when enough has passed and a level was solved.
    void ifUpLoadData(float dt);
    /// Restarts that count, and uploads if that is allowed.
    void upLoadAndReset(Upload kind);

    /// Questions to the cloud; each marks its answer as waiting.
    void myGetFireBaseMetadata();
    void myIsNeedDownloadFirebaseFile();
    void myDownloadFirebaseFile(bool force);
    /// Asks for the news in the player's language.
    static void mygetFireBaseInfoboxUpdate();

    /// Deletes the cloud copy and logs out.
    static void deleteAccountData();

private:
    void fbLoginSuccess();
    void endLogin(bool& resultFlag);
    void listenForCloud(ResultInbox& inbox);
    void listenForNews(ResultInbox& inbox);

    GatewayState& m_state;
    Analytics& m_analytics;
    Patience& m_patience;
    float m_uploadPlayTime = 0;   // seconds toward the next automatic upload
    float m_uploadSaveTimer = 0;  // seconds since that count was stored
};

}  // namespace platform
