/*
 * Runs the main scene's timed work. `init` resumes a hint countdown that was under way, checks the
 * video day, and queues the login report and the ad configuration. The countdown and its flags
 * live in the shared state, not in this node, so a later scene's timers can pick them up.
 */
#include "app/SceneTimers.h"

#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/StoredDate.h"
#include "core/store/UserFileData.h"
#include "platform/MySdkTool.h"

namespace app {
namespace {

using game_ui::globalData;

constexpr key::Daily kVideoDay{{{"id_31"}, {"id_32"}}, {{"video_back_year"}, {"video_back_day"}}};
// The default of -1 lies below day 0, so a store without a report does not block the first one.
constexpr Key<int> kFirstOpenReportedDay{"id_126", -1};
constexpr int kVideosPerDay = 10000;

constexpr char kHintTimer[] = "hitOffCountDown";
constexpr float kVideoDayCheckSeconds = 60;
constexpr float kLoginReportSeconds = 5;
constexpr float kAdConfigSeconds = 15;
constexpr float kFirstOpenReportSeconds = 30;

// Zero means that nothing is counting. A count of 2 drops to 1 and returns; the next call brings
// it to 0 and switches the flags, once.
void hitOffCountDown() {
    game_ui::UIGlobalData& global = globalData();
    if (global.m_hintOffCountDown == 0 || --global.m_hintOffCountDown != 0) return;
    global.m_ifHintOffEnded = true;
    global.m_ifHintOffRunning = false;
}

void checkVideoDay() {
    if (core::isNewDaySince(kVideoDay)) {
        core::storeToday(kVideoDay);
        core::store().set(key::kVideosLeftToday, kVideosPerDay);
    }
    // The flag is only ever raised here; an empty allowance does not lower it.
    if (core::store().get(key::kVideosLeftToday) > 0) globalData().m_ifVideoBtAllowed = true;
}

void reportLogin() {
    globalData().checkShowAdsDay();
    globalData().checkTenjinDay();
    MySdkTool& sdk = sdkTool();
    sdk.mySendTenjinLogin();
    sdk.myTGAEvent("gga_game_login", {"version_code"}, {sdk.myGetVersionBuild()});
    sdk.myFirebaseEventProperty("gga_game_login", {"channel"}, {sdk.myGetPlatform()});
    sdk.myGameLoadFinish();
}

// The day is read when the timer fires, not when it is scheduled. A stored day later than today
// also blocks the report.
void reportFirstOpen() {
    const int today = globalData().m_adsDay;
    if (core::store().get(kFirstOpenReportedDay) >= today) return;
    core::store().set(kFirstOpenReportedDay, today);
    sdkTool().myGameAnalyticsEvent("AdsCoverage:FirstOpen");
    sdkTool().myFirebaseEvent("AdsCoverage_FirstOpen");
}

}  // namespace

bool SceneTimers::init() {
    checkVideoNum();
    after(kLoginReportSeconds, reportLogin);
    after(kAdConfigSeconds, [] { sdkTool().ABtestCfg(); });
    return true;
}

// Cancelling first keeps a restart from leaving two timers that would count at double speed. The
// direct call takes one off at once: a count of 3 becomes 2 here and needs two more ticks.
void SceneTimers::startHintCountDown() {
    cancel(kHintTimer);
    hitOffCountDown();
    every(1, kHintTimer, hitOffCountDown);
}

void SceneTimers::scheduleFirstOpenReport() {
    after(kFirstOpenReportSeconds, reportFirstOpen);
}

void SceneTimers::checkVideoNum() {
    if (globalData().m_ifHintOffRunning) startHintCountDown();
    checkVideoDay();
    every(kVideoDayCheckSeconds, "checkVideoDay", checkVideoDay);
}

}  // namespace app
