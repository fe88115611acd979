/*
 * Takes the calls meant for the Java side and answers them on the desktop. install() prepares the
 * folder and then makes a StandIn the transport; from there each call passes through call(), which
 * logs it if it is an event, shows a notice if it would have left the game, and last asks the
 * routes that the services registered. The services share one LocalState, owned by the StandIn,
 * and whether anything is kept on disk is settled once, in install(), before that state is built.
 */
#include "platform/desktop/StandIn.h"

#include <set>

#include "base/FileIO.h"
#include "base/Log.h"
#include "core/text/Localization.h"
#include "engine/files/Files.h"
#include "engine/scene/Notifications.h"
#include "platform/desktop/EventLog.h"
#include "platform/desktop/LocalState.h"
#include "platform/desktop/Panel.h"
#include "platform/desktop/Pictures.h"
#include "platform/desktop/Service.h"

namespace platform::desktop {
namespace {

using engine::files::writablePath;
using enum sdk::Method;

/// The calls that go to the event log.
const std::set<sdk::Method> kEvents = {firebaseEvent,
                                       firebaseEventProperty,
                                       firebaseSetUserProperty,
                                       TGAEvent,
                                       setTGAEventPublicProperties,
                                       setTGAUserProperties,
                                       setTGAUserPropertiesOnce,
                                       addTGAUserProperties,
                                       KDSEvent,
                                       setKDSEventPublicProperties,
                                       setKDSUserProperties,
                                       FacebookEvent,
                                       facebookEventWithValue,
                                       tenjinEvent,
                                       tenjinEventWithValue,
                                       requestImpressionUrl,
                                       gameLoadFinish,
                                       addDayStartLevel,
                                       addDayCompleteLevel,
                                       startLevel,
                                       finishLevel,
                                       submitScoreToCatagory};

/// The calls that would leave the game on a phone, with the text of their notice. They go to the event log too.
const std::map<sdk::Method, const char*> kNotices = {
    {shareAppAllUrl, "standin_share"},   {shareAppFacebook, "standin_share"}, {shareAppInstagram, "standin_share"},
    {shareAppTwitter, "standin_share"},  {rateAppSystem, "standin_rate"},     {mailWithAttach, "standin_mail"},
    {sendMailUrl, "standin_mail"},       {openUrl, "standin_link"},           {openStoreApp, "standin_link"},
    {faceBook, "standin_link"},          {instagram, "standin_link"},         {twitter, "standin_link"},
    {inviteFacebook, "standin_share"},   {goToSet, "standin_link"},           {showGameCenter, "standin_scores"},
    {showLeaderboard, "standin_scores"}, {showAchievements, "standin_scores"}};

/// A share keeps the level's picture in the pictures folder and says where; asking a friend says what a phone would
/// do, as the two come with texts of their own.
void shareOnThisComputer(const Arguments& call) {
    // The same method serves for sharing a level and for asking a friend, so the start of the text
    // tells them apart. It is compared in the current language, since the game's text is localized
    // too.
    if (call.text(0).starts_with(game_ui::localized("ask_sharestr"))) return showNotice("standin_ask");
    // Without a picture, which the game has already said, the text alone is shared.
    const Result<std::string> picture = file::read(writablePath("tessarine.png"));
    if (!picture) return showNotice("standin_share");
    const Result<std::string> kept = keepInPictures(*picture);
    if (!kept) {
        // The player sees the ordinary share notice when saving fails; the reason goes to the log
        // alone.
        Log::warning("The picture stays unsaved: {}", kept.error());
        return showNotice("standin_share");
    }
    showNotice("standin_saved", shortPath(*kept));
}

// False until install() has made the folder, so a StandIn built earlier would keep nothing on
// disk.
bool& folderUsable() {
    static bool usable = false;
    return usable;
}

/// A path in the stand-in's folder, or none while that cannot be used.
std::string keptAt(std::string_view name) {
    // Without a usable folder this is an empty path, which LocalState takes as memory only and
    // EventLog as no log at all.
    return keepsFiles() ? writablePath(name) : std::string();
}

class StandIn final : public sdk::Transport {
public:
    StandIn() {
        // The services register in the constructor's body, when m_state and m_routes already
        // exist. A method routed twice keeps the later handler, so the order here would matter if
        // two services claimed the same one.
        addStore(m_routes, m_state);
        addAds(m_routes, m_state);
        addCloud(m_routes, m_state);
        addPrivacyPage(m_routes);
        addDevice(m_routes);
        m_routes.on(sdk::clearQLSDKAllData, [this] {
            m_state.clear();
            m_events.clear();
        });
    }

    sdk::Value call(const sdk::JavaMethod& method, const Arguments& arguments) override {
        const auto notice = kNotices.find(method.id);
        // A method with a notice counts as an event as well, so it need not be listed in kEvents.
        const bool isEvent = notice != kNotices.end() || kEvents.contains(method.id);
        // The line is written before anything is shown or handled, so the log keeps the call ahead
        // of those its handler may set off.
        if (isEvent) m_events.add(method.name, arguments);
        // Of the sharing methods only shareAppAllUrl saves a picture; the others, such as
        // shareAppFacebook, show their notice and no more.
        if (notice != kNotices.end() && notice->first == kNotices.find(shareAppAllUrl)->first) {
            shareOnThisComputer(arguments);
        } else if (notice != kNotices.end()) {
            showNotice(notice->second);
        }
        // A notice or a log line does not end the call: if a route exists for the method too, its
        // handler still runs and gives the answer.
        if (const Routes::Handler* handler = m_routes.find(method.id)) return (*handler)(arguments);
        // Events are already in the log, so only a call that nothing took care of is mentioned. It
        // gets an empty value as its answer.
        if (!isEvent) Log::info("The stand-in passes over {}", method.name);
        return {};
    }

private:
    // Handlers in m_routes hold references to the state, and members are destroyed in reverse
    // order, so the state has to be declared first to outlive them.
    LocalState m_state{keptAt(kStateFile)};
    EventLog m_events{keptAt(kEventLog)};
    Routes m_routes;
    engine::Subscription m_minimised = engine::subscribe(
        engine::kEnteredBackground, [](const std::string&) { sdk::report(Native::nativeHomeCallBack); });
};

}  // namespace

bool keepsFiles() {
    return folderUsable();
}

void install() {
    const Status made = file::makePrivateFolder(writablePath(kFolder));
    // This must come before the StandIn is made, because its members ask keptAt() for their paths
    // while they are being initialised.
    folderUsable() = static_cast<bool>(made);
    if (!made) Log::warning("The stand-in keeps nothing on disk in this run: {}", made.error());
    sdk::setTransport(std::make_shared<StandIn>());
}

}  // namespace platform::desktop
