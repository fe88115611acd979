/*
 * Plays login, cloud saves and news on a desktop: addCloud binds the SDK calls to handlers that
 * answer through sdk::report, or only log in the case of upload and deletion. Uploads, downloads,
 * queries and deletions go through reach, which checks login and connection and finds the
 * CloudFile. Two stored revisions tie the calls together: an upload sets the known one, a download
 * sets the downloaded one, and setFirebaseReplaceDataComplete copies the second into the first.
 * answerNeed compares the cloud's revision with the known one.
 */
#include <filesystem>
#include <limits>

#include "base/FileIO.h"
#include "base/Log.h"
#include "engine/files/Files.h"
#include "engine/scene/Stage.h"
#include "platform/desktop/CloudFile.h"
#include "platform/desktop/LocalState.h"
#include "platform/desktop/Panel.h"
#include "platform/desktop/Service.h"
#include "platform/desktop/StandIn.h"

namespace platform::desktop {
namespace {

constexpr core::TextSetting kCloudFolder{"standin.cloud_folder", ""};
constexpr core::NumberSetting kNewsVersion{"standin.news_version", 0, 0};
constexpr core::TextSetting kNewsText{"standin.news_text", ""};

constexpr char kLoggedIn[] = "login";
constexpr char kKnownRevision[] = "revision";  // the last one uploaded or marked as the local save
// Kept apart from the known revision until the game says that it has taken the save over, so a
// download that is never used still counts as newer.
constexpr char kDownloadedRevision[] = "downloaded";
constexpr char kFetchedNews[] = "news";
constexpr char kDownloadTimer[] = "standInDownload";

// Sent to the game as the numbers 0, 1 and 2, so the order must stay; the failures below are sent
// as numbers too.
enum Need { kNotNewer, kNewer, kUnknown };
enum DownloadFailure { kError, kNoCopy };

bool isSilent() {
    return healthOf("cloud") == Health::Silent;
}

void warn(const char* action, const std::string& reason) {
    Log::warning("The cloud {} failed: {}", action, reason);
}

void login(LocalState& state) {
    const Health health = healthOf("login");
    if (health == Health::Silent || Panel::named(kLoginPanel)) return;
    const auto refuse = [] { sdk::report(Native::nativeFacebookLoginFailed); };
    if (health == Health::Fails || !kOnline.get()) return refuse();

    Panel::open(kLoginPanel, refuse).answerBy("ok", [&state] {
        // Stored before the report, so that a cloud call the game makes in answer to it finds the
        // player logged in.
        state.set(kLoggedIn, 1);
        sdk::report(Native::nativeFacebookLoginSuccess);
    });
}

/// The place that a call's first two arguments name, if the cloud can be reached.
Result<CloudFile> reach(const Arguments& call, const LocalState& state) {
    if (!state.get(kLoggedIn)) return fail("nobody is logged in");
    // A silent cloud is turned away here too; the handlers that otherwise answer the game check
    // isSilent first.
    if (!kOnline.get() || healthOf("cloud") != Health::Works) return fail("it cannot be reached");
    std::string root = kCloudFolder.get();
    // Only the default folder depends on keepsFiles; a folder named in the settings is used
    // regardless.
    if (root.empty() && !keepsFiles()) return fail("the stand-in's folder cannot be used");
    if (root.empty()) root = std::string(kFolder) + "cloud";
    // A relative folder lies in the writable folder, wherever the game was started from; the writable folder itself
    // may have been given as a relative one. Inside the writable folder no link is followed.
    const bool inWritableFolder = !root.starts_with('/');
    if (inWritableFolder) root = engine::files::writablePath(root);
    std::error_code error;
    const auto absolute = [&error](const std::string& path) {
        return std::filesystem::absolute(path, error).lexically_normal().string();
    };
    const std::string folder = absolute(root);
    // For a relative root, links are ruled out from the writable folder down; for an absolute one
    // only below the root itself, whose own path may contain links.
    const std::string within = inWritableFolder ? absolute(engine::files::writablePath()) : folder;
    if (error) return fail("cannot find the cloud folder {}: {}", root, error.message());
    return CloudFile::locate(folder, call.text(0), call.text(1), within);
}

/// A damaged copy is passed on as a real cloud would pass on what it holds: newer than any, with neither metadata nor
/// a save that the game can read. The game then offers to replace it.
constexpr std::int64_t kDamagedRevision = std::numeric_limits<std::int64_t>::max();

/// The copy that a call names; revision 0 stands for none.
Result<CloudCopy> fetch(const Arguments& call, const LocalState& state) {
    const auto place = reach(call, state);
    auto copy = !place ? place.failure() : place->exists() ? place->read() : CloudCopy();
    // Asked only after a failed read, to tell a damaged copy from a cloud out of reach. The
    // revision given here lies above the known one, so answerNeed says newer.
    if (!copy && place && place->isDamaged()) return CloudCopy{.revision = kDamagedRevision};
    if (!copy) warn("query", copy.error());
    return copy;
}

void upload(const Arguments& call, LocalState& state, bool force) {
    const auto place = reach(call, state);
    if (!place) return Log::info("Nothing is uploaded to the cloud: {}", place.error());
    const auto save = file::read(call.text(1));
    if (!save) return warn("upload", save.error());
    // With 5 known and 8 in the cloud, an unforced write fails and 5 stays known, so the game is
    // still told of the newer copy. A forced one replaces it.
    const auto revision = place->write(call.text(2), *save, state.get(kKnownRevision), force);
    if (!revision) return warn("upload", revision.error());
    state.set(kKnownRevision, *revision);
}

void finishDownload(const Arguments& call, LocalState& state) {
    const auto failWith = [](int code) { sdk::report(Native::nativefirebaseDownloadFileFailed, {code}); };
    const auto copy = fetch(call, state);
    if (!copy) return failWith(kError);
    if (copy->revision == 0) return failWith(kNoCopy);

    const std::string& target = call.text(2);
    // The save named by the second argument is not overwritten here: the download goes to a file
    // of its own, and the game reports when it has taken it over.
    const Status written =
        target == call.text(1) ? fail("it would replace the save") : file::replace(target, copy->save);
    if (!written) {
        warn("download", written.error());
        return failWith(kError);
    }
    state.set(kDownloadedRevision, copy->revision);
    sdk::report(Native::nativefirebaseDownloadFileSuccess);
}

/// Takes a frame, in which it can be cancelled.
void download(const Arguments& call, LocalState& state) {
    if (isSilent()) return;
    // The call is copied because the timer runs after the caller has returned; state is a
    // reference and must still exist then.
    engine::Stage::get().overlay().after(0, kDownloadTimer, [call, &state] { finishDownload(call, state); });
}

void answerMetadata(const Arguments& call, const LocalState& state) {
    if (isSilent()) return;
    const auto copy = fetch(call, state);
    if (!copy) return sdk::report(Native::nativefirebaseGetMetaDataFailed);
    // With no copy the third argument goes back as the metadata; a damaged copy sends empty
    // metadata.
    sdk::report(Native::nativefirebaseGetMetaDataSuccess, {copy->revision == 0 ? call.text(2) : copy->metadata});
}

void answerNeed(const Arguments& call, const LocalState& state) {
    if (isSilent()) return;
    const auto copy = fetch(call, state);
    // With 5 known, a copy of 8 is newer; a copy of 5, or none, which counts as 0, is not. A
    // failed fetch is reported as unknown rather than as not newer.
    const int need = !copy ? kUnknown : copy->revision > state.get(kKnownRevision) ? kNewer : kNotNewer;
    sdk::report(Native::nativefirebaseIsNeedDownloadFile, {need});
}

void deleteCopy(const Arguments& call, const LocalState& state) {
    const auto place = reach(call, state);
    if (!place) return Log::info("Nothing is deleted in the cloud: {}", place.error());
    if (const Status removed = place->remove(); !removed) warn("deletion", removed.error());
}

void addNews(Routes& routes, LocalState& state) {
    const auto reachable = [] { return kOnline.get() && healthOf("news") == Health::Works; };
    routes.on(sdk::getInfoboxVersion, [] { return kNewsVersion.get(); });
    routes.on(sdk::getFireBaseInfoboxVersion, [&state, reachable] {
        if (healthOf("news") == Health::Silent) return;
        // With version 3 set and 2 fetched the answer is 1; once an update has stored 3 it is 0
        // until the setting rises.
        const bool fresh = reachable() && kNewsVersion.get() > state.get(kFetchedNews);
        sdk::report(Native::nativefirebaseInfoboxIsNeedUpdate, {fresh ? 1 : 0});
    });
    routes.on(sdk::getFireBaseInfoboxUpdate, [&state, reachable] {
        if (healthOf("news") == Health::Silent) return;
        if (!reachable()) return sdk::report(Native::nativefirebaseInfoboxGetUpdateFailed);
        state.set(kFetchedNews, kNewsVersion.get());
        sdk::report(Native::nativefirebaseInfoboxGetUpdateSuccess, {kNewsText.get()});
    });
}

}  // namespace

void addCloud(Routes& routes, LocalState& state) {
    routes.on(sdk::isFacebookAlreadyLogin, [&state] { return state.get(kLoggedIn) != 0; });
    routes.on(sdk::loginFacebook, [&state] { login(state); });
    routes.on(sdk::logoutFacebook, [&state] { state.set(kLoggedIn, 0); });

    routes.on(sdk::uploadFirebaseFile, [&state](const Arguments& call) { upload(call, state, false); });
    routes.on(sdk::forceUploadFirebaseFile, [&state](const Arguments& call) { upload(call, state, true); });
    routes.on(sdk::downloadFirebaseFile, [&state](const Arguments& call) { download(call, state); });
    // Same as the plain download, which does not compare revisions either.
    routes.on(sdk::forceDownloadFirebaseFile, [&state](const Arguments& call) { download(call, state); });
    routes.on(sdk::getFirebaseMetaData, [&state](const Arguments& call) { answerMetadata(call, state); });
    routes.on(sdk::isNeedDownloadFirebaseFile, [&state](const Arguments& call) { answerNeed(call, state); });
    routes.on(sdk::deleteFirebaseFile, [&state](const Arguments& call) { deleteCopy(call, state); });
    routes.on(sdk::setFirebaseReplaceDataComplete,
              [&state] { state.set(kKnownRevision, state.get(kDownloadedRevision)); });
    routes.on(sdk::cancelDownloadFirebaseFile, [] {
        // A cancelled download reports nothing, as the reports come from finishDownload. The
        // answer is 1 whether or not one was waiting.
        engine::Stage::get().overlay().cancel(kDownloadTimer);
        return 1;
    });
    addNews(routes, state);
}

}  // namespace platform::desktop
