/*
 * Implements the steps of the cloud and info-box flows. Most steps are rows of `kPolls`, run by
 * `PollingState`: it sends the row's request, calls its check each frame, and the check moves the
 * flow on or ends it. Errors and the update prompt have states of their own, which show a dialog
 * and wait for its callback. The answers arrive in fields and getters of the shared `sdkTool()`,
 * which also holds the upload permission that the steps grant or withdraw. `createCloudState`
 * picks the class for a step.
 */
#include "game_ui/dialogs/cloud/CloudState.h"

#include <algorithm>
#include <utility>

#include "base/FileIO.h"
#include "base/Log.h"
#include "core/data/ConfigTables.h"
#include "core/sound/SoundManager.h"
#include "core/state/UIGlobalData.h"
#include "core/store/CCMyUserDefault.h"
#include "core/store/SaveRecords.h"
#include "engine/files/Files.h"
#include "engine/scene/Stage.h"
#include "game_ui/dialogs/OnlyTextTipLayer.h"
#include "game_ui/dialogs/cloud/ClodWork.h"
#include "game_ui/dialogs/cloud/CloudDataManager.h"
#include "game_ui/dialogs/cloud/CloudDialogs.h"
#include "game_ui/dialogs/cloud/InfoboxUpdate.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

using enum CloudStep;
using platform::Answer;

constexpr float kPatienceSeconds = 10;
// Time between the dismissal of an error dialog and the end of the flow, which takes the host
// away.
constexpr float kErrorCloseSeconds = 0.9f;
/// The login reward is in the save by then.
constexpr float kUploadDelay = 2.1f;
constexpr int kInfoboxDepth = 30;

/// The values of a remote switch; any other means that no answer has come.
constexpr int kRemoteOn = 1;
constexpr int kRemoteOff = 2;

// How a flow goes on. Each answers true, which tells a poll that the waiting is over.

bool goTo(ClodWork& work, CloudStep next) {
    work.SetState(next);
    return true;
}

bool end(ClodWork& work, bool reload = false) {
    work.removeCloudDataManager(reload);
    return true;
}

bool keepLocalSave(ClodWork& work) {
    sdkTool().setCanUpLoad(true);
    // On no scene, so that a change of scene before it is due cannot lose the upload.
    engine::Stage::get().overlay().after(kUploadDelay, [] { sdkTool().forceUpLoadAndReset(); });
    return end(work);
}

// The choice between the two saves

void creatAreSure(ClodWork& work, const CloudMetadata& cloud, SaveSide side);

// Opens the choice between the saves. It and `creatAreSure` call each other: a pick leads to the
// confirmation, and a "no" there comes back here with the same metadata. The callbacks hold a copy
// of `cloud`, since the caller's object is gone when the player answers.
void creatChooseLayer(ClodWork& work, const CloudMetadata& cloud) {
    const auto picked = [&work, cloud](SaveSide side) {
        // For a damaged copy the cloud's button puts the choice off: nothing is uploaded, and the next start asks
        // again.
        if (cloud.damaged && side == SaveSide::Cloud) {
            // Uploads stay forbidden, so the local save cannot overwrite the copy the player has
            // not decided about.
            sdkTool().setCanUpLoad(false);
            return static_cast<void>(end(work));
        }
        creatAreSure(work, cloud, side);
    };
    work.host()->showDialog(engine::make<CloudChoiceDialog>(cloud, picked));
}

void creatAreSure(ClodWork& work, const CloudMetadata& cloud, SaveSide side) {
    const auto answered = [&work, cloud, side](bool sure) {
        if (!sure) return creatChooseLayer(work, cloud);
        // Uploads are not allowed here, because the cloud copy has yet to be fetched and checked.
        if (side == SaveSide::Cloud) return work.SetState(DownLoadCloudState);
        keepLocalSave(work);
    };
    work.host()->showDialog(engine::make<CloudConfirmDialog>(cloud, side, answered));
}

// What the polls ask and check

template <CloudStep next>
bool checkCloudOpen(ClodWork& work) {
    const auto open = sdkTool().myGetFrieBaseCfgLong_real("cloudopen");
    // Three outcomes: 1 goes on to `next`, 2 ends the flow, and any other value gives false, so
    // the poll asks again next frame.
    return open == kRemoteOn ? goTo(work, next) : open == kRemoteOff && end(work);
}

template <CloudStep next>
bool checkFacebookName(ClodWork& work) {
    // An empty name counts as not yet known, so the poll keeps waiting for it.
    return !sdkTool().myGetFaceBookName().empty() && goTo(work, next);
}

template <CloudStep next>
bool checkAppleName(ClodWork& work) {
    return !sdkTool().myGetAppleUserName().empty() && goTo(work, next);
}

// Used at start-up, where a cloud copy that is not newer needs no question. Flows after a login
// skip this step and go straight to the metadata.
bool checkCloudAge(ClodWork& work) {
    switch (sdkTool().getNeedDownLoad()) {
        case platform::CloudAge::NotNewer: sdkTool().setCanUpLoad(true); return end(work);
        case platform::CloudAge::Newer: return goTo(work, GetMetadataState);
        case platform::CloudAge::Failed: return goTo(work, NetErrorState);
        default: return false;
    }
}

bool checkMetadata(ClodWork& work) {
    // Taking the answer puts the field back to `Waiting`, so that a later flow does not mistake it
    // for its own.
    const Answer answer = std::exchange(sdkTool().m_metadataState, Answer::Waiting);
    if (answer != Answer::Received) return answer == Answer::Failed && goTo(work, NetErrorState);

    const CloudMetadata cloud = CloudMetadata::parse(std::exchange(sdkTool().m_metadataText, {}));
    Log::info("The cloud copy has {} coins, level {} and data version {}", cloud.coins, cloud.level, cloud.version);
    switch (cloud.verdict(cloudDataVersion())) {
        case CloudMetadata::Verdict::TooNew:
            // The copy has too new a data version for this game, so it is not offered. Uploads
            // remain forbidden whether the player is prompted or the flow just ends.
            return UIGlobalData::checkCloudDataUpDate() ? goTo(work, UpdataGameState) : end(work);
        // There is nothing in the cloud to lose, so the local save goes up without a question.
        case CloudMetadata::Verdict::Empty: return keepLocalSave(work);
        case CloudMetadata::Verdict::Choose: creatChooseLayer(work, cloud); return true;
        default:
            Log::warning("The cloud copy says nothing that can be read; it is offered for replacement");
            creatChooseLayer(work, CloudMetadata::damagedCopy());
            return true;
    }
}

std::string downloadPath() {
    return engine::files::writablePath(core::kDownloadedSaveFileName);
}

// Deletes the old file before asking for the new one. A failed removal is only logged, and the
// download goes ahead.
void requestDownload() {
    // An earlier download must not pass for this one.
    if (const Status removed = file::remove(downloadPath()); !removed) Log::warning("{}", removed.error());
    sdkTool().myDownloadFirebaseFile(true);
}

bool isDownloadWhole() {
    std::string text;
    // The file must both load and parse to its end. This is checked before the flow ends with a
    // reload, so a broken download never gets that far.
    const bool whole = CCMyUserDefault().LoadFile(text, downloadPath()) && core::parseRecords(text).whole;
    if (!whole)
        Log::warning("The downloaded save is damaged; the progress stays as it is, and it is offered for replacement");
    return whole;
}

bool checkDownload(ClodWork& work) {
    switch (sdkTool().m_downloadState) {
        case platform::Download::Done:
            // Only this branch ends with `reload`, which has the main scene rebuilt from the
            // downloaded file.
            if (isDownloadWhole()) return end(work, true);
            // The player is asked again, now with the copy marked as damaged: keep the local save
            // and replace the copy, or put it off.
            creatChooseLayer(work, CloudMetadata::damagedCopy());
            return true;
        case platform::Download::NoCopy: return end(work);
        case platform::Download::Failed: return goTo(work, NetErrorState);
        default: return false;
    }
}

bool cancelDownload() {
    if (!sdkTool().myCancelDownLoad()) return false;
    // `checkDownload` takes this value as no answer, so a later download does not start out with
    // an old result.
    sdkTool().m_downloadState = platform::Download::Running;
    return true;
}

bool checkInfoboxOpen(ClodWork& work) {
    const auto open = sdkTool().myGetFrieBaseCfgLong_real("infoboxopen");
    // Differs from the cloud switch in that "off" does not end the flow: it goes on to the step
    // that marks the check as done.
    if (open != kRemoteOn && open != kRemoteOff) return false;
    return goTo(work, open == kRemoteOn ? InfoboxGetIsNeedUpdateState : InfoboxNoNeedUpdateState);
}

bool checkInfoboxVersion(ClodWork& work) {
    const platform::InfoboxVersion answer = sdkTool().m_infoboxVersionState;
    if (answer == platform::InfoboxVersion::Waiting) return false;
    // Both conditions are needed: an outdated info box is fetched only if `isDue` agrees.
    const bool due = answer == platform::InfoboxVersion::Outdated && InfoboxUpdate::isDue();
    return goTo(work, due ? InfoboxGetUpdateState : InfoboxNoNeedUpdateState);
}

bool checkInfoboxText(ClodWork& work) {
    if (sdkTool().m_infoboxState == Answer::Waiting) return false;
    const auto box = sdkTool().m_infoboxState == Answer::Received ? InfoboxUpdate::create() : nullptr;
    // A failed request and a box that could not be built are treated alike: the check finishes
    // without showing anything.
    if (!box) return goTo(work, InfoboxNoNeedUpdateState);
    // The flow stands still while the box is open; closing it leads to the step that sets
    // `m_ifInfoboxChecked`.
    box->setCloseFunc([&work] { work.SetState(InfoboxNoNeedUpdateState); });
    work.host()->showDialog(box, kInfoboxDepth);
    return true;
}

// Sets the flag but does not end the machine, so the host stays and can start the cloud check on
// the same instance.
bool endInfoboxCheck(ClodWork&) {
    globalData().m_ifInfoboxChecked = true;
    return true;
}

// One row of the polling table. Without a `request` the step only watches a value that is obtained
// elsewhere.
struct Poll {
    CloudStep step;
    /// Acts on the answer; false while there is none.
    bool (*check)(ClodWork&);
    // The info-box rows name `InfoboxNetErrorState` instead, so a time-out there finishes the
    // check quietly and shows no error dialog.
    CloudStep onTimeOut = NetErrorState;
    void (*request)() = nullptr;
    /// Withdraws the request at the time-out. If it cannot, the answer is awaited without a limit.
    bool (*cancel)() = nullptr;
};

// Rows are found by `step`, so their order does not matter. The login and start-up chains differ
// after the name is known: the first read the metadata at once, the second ask for the copy's age
// before.
constexpr Poll kPolls[] = {
    {GetFireBaseCloudStateLoginFB, checkCloudOpen<GetfbIdState>},
    {GetFireBaseCloudStateLoginApple, checkCloudOpen<GetAppleIdState>},
    {GetFireBaseCloudState, checkCloudOpen<GetFbIdEnterGame>},
    {GetFireBaseCloudStateApple, checkCloudOpen<GetAppleIdEnterGame>},
    {GetfbIdState, checkFacebookName<GetMetadataState>},
    {GetAppleIdState, checkAppleName<GetMetadataState>},
    {GetFbIdEnterGame, checkFacebookName<isNeedDownLoadData>},
    {GetAppleIdEnterGame, checkAppleName<isNeedDownLoadData>},
    {isNeedDownLoadData, checkCloudAge, NetErrorState, [] { sdkTool().myIsNeedDownloadFirebaseFile(); }},
    {GetMetadataState, checkMetadata, NetErrorState, [] { sdkTool().myGetFireBaseMetadata(); }},
    {DownLoadCloudState, checkDownload, NetErrorState, requestDownload, cancelDownload},
    {GetFireBaseInfoboxState, checkInfoboxOpen, InfoboxNetErrorState},
    {InfoboxGetIsNeedUpdateState, checkInfoboxVersion, InfoboxNetErrorState,
     [] { sdkTool().mygetFireBaseInfoboxVersion(); }},
    {InfoboxGetUpdateState, checkInfoboxText, InfoboxNetErrorState, [] { sdkTool().mygetFireBaseInfoboxUpdate(); }},
    {InfoboxNetErrorState, endInfoboxCheck},
    {InfoboxNoNeedUpdateState, endInfoboxCheck},
};

/// Sends a request and looks for its answer each frame, for a limited time.
class PollingState : public CloudState {
public:
    PollingState(const Poll& poll, ClodWork& work) : CloudState(poll.step), m_poll(poll), m_work(work) {
        // The request goes out while the state is being built, so making a state already has an
        // effect.
        if (poll.request) poll.request();
    }

    void Operation(float dt) override {
        if (!m_active) return;
        // True up to and including the frame that crosses the limit, so giving up is tried once.
        // With frames of 4 seconds the wait is 4, 8, then 12, and the third frame gives up.
        const bool wasInTime = m_waited <= kPatienceSeconds;
        m_waited += dt;
        // If `cancel` refuses, this is false and the same frame polls as usual; from then on
        // `wasInTime` is false and the polling has no limit.
        const bool givesUp = wasInTime && m_waited > kPatienceSeconds && (!m_poll.cancel || m_poll.cancel());
        // A check that answers true stops the polling, even if the state stays current behind a
        // dialog; otherwise that dialog would be opened every frame. Writing the member after a
        // change of state is valid because `ClodWork` keeps replaced states until its `Operation`
        // ends.
        m_active = !(givesUp ? goTo(m_work, m_poll.onTimeOut) : m_poll.check(m_work));
    }

private:
    // Refers to a row of `kPolls`, which has static lifetime.
    const Poll& m_poll;
    ClodWork& m_work;
    bool m_active = true;
    float m_waited = 0;
};

// Shows an error and ends the flow after it is dismissed. It has no `Operation` work, so it waits
// for the player without a limit.
class ErrorState : public CloudState {
public:
    ErrorState(CloudStep step, ClodWork& work, std::string_view textKey) : CloudState(step) {
        const auto endSoon = [&work] { work.host()->after(kErrorCloseSeconds, "net_error", [&work] { end(work); }); };
        const auto dialog = engine::make<CloudErrorDialog>(textKey, endSoon);
        m_dialog = dialog.get();
        // Passed on even when null, because `showDialog` then ends the flow.
        work.host()->showDialog(dialog);
    }

    void backTodoFunc() override {
        if (m_dialog) m_dialog->backTodoFunc();
    }

private:
    // Weak, since the dialog can be gone while this state is still current.
    engine::Weak<CloudErrorDialog> m_dialog;
};

class UpdatePromptState : public CloudState {
public:
    explicit UpdatePromptState(ClodWork& work) : CloudState(UpdataGameState) {
        const auto tip = OnlyTextTipLayer::create();
        work.host()->showDialog(tip);
        // `showDialog` has already ended the flow for a missing tip; what follows needs a real
        // one.
        if (!tip) return;
        const auto update = [&work] {
            sdkTool().myShowRateApp();
            end(work);
        };
        tip->setLayer(localized("update_1"), localized("update_2"), localized("update_1"), update,
                      [&work] { end(work); });
        m_tip = tip.get();
    }

    void backTodoFunc() override {
        // The back key counts only while the tip is open, so a second press during its closing
        // does nothing.
        if (!m_tip || !m_tip->isOpen()) return;
        core::play(Sfx::Button);
        m_tip->closeTipBack();
    }

private:
    engine::Weak<OnlyTextTipLayer> m_tip;
};

}  // namespace

std::unique_ptr<CloudState> createCloudState(CloudStep step, ClodWork& work) {
    switch (step) {
        case NetErrorState:
            // `setNetError` gets here without `startCloudFlow`, so uploads have to be forbidden
            // here too.
            sdkTool().setCanUpLoad(false);
            return std::make_unique<ErrorState>(step, work, "nexerror_2");
        case loginFBErrorState: return std::make_unique<ErrorState>(step, work, "loginfail");
        case UpdataGameState: return std::make_unique<UpdatePromptState>(work);
        // The row found is used unchecked, so a new `CloudStep` needs either a row in `kPolls` or
        // a case above.
        default: return std::make_unique<PollingState>(*std::ranges::find(kPolls, step, &Poll::step), work);
    }
}

}  // namespace game_ui
