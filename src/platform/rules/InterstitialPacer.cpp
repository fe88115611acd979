/*
 * Decides whether a place may show an interstitial and whether enough time or play has passed for
 * one. ADSTEST answers the first from a table that is filled entry by entry. InterstitialPacer
 * answers the second in two ways: with plain timers, and with two PointRules, one for showing and
 * one for reporting, that gather time and points separately. All of them are fed by advance.
 * Asking hasEarnedShow pays for nothing, so the show rule keeps its score until settle is called.
 */
#include "platform/rules/InterstitialPacer.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace platform {
namespace {

// The values index placeStates and placeIntervals, so addEntry has to be called in this order.
enum Entry : std::size_t { kContinueEntry, kOtherEntry, kReplayEntry, kNextEntry, kMissionEntry };

constexpr int kDefaultEntryInterval = 140;
constexpr int kNextPoints = 20;
constexpr int kReplayPoints = 10;
constexpr float kResumeScore = 20;
constexpr float kMinimumCoolDown = 30;

Entry entryOf(AdPlace place) {
    switch (place) {
        case AdPlace::Continue: return kContinueEntry;
        case AdPlace::Replay: return kReplayEntry;
        case AdPlace::Next: return kNextEntry;
        case AdPlace::Mission: return kMissionEntry;
        default: return kOtherEntry;
    }
}

const char* nameOf(AdPlace place, const char* otherwise) {
    switch (place) {
        case AdPlace::Next: return "next";
        case AdPlace::Replay: return "replay";
        case AdPlace::Resume: return "resume";
        case AdPlace::Continue: return "continue";
        case AdPlace::Mission: return "mission";
        default: return otherwise;
    }
}

int leadingNumber(const std::string& text) {
    // "12abc" gives 12, and a text without a leading number gives 0. The clamp keeps huge numbers
    // within an int.
    return static_cast<int>(std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

bool meets(float timer, int interval) {
    return timer >= (interval == 0 ? InterstitialPacer::kDefaultInterval : static_cast<float>(interval));
}

}  // namespace

void ADSTEST::setGroup(const std::string& groupText, const std::string& idText) {
    const int group = leadingNumber(groupText);
    testGroup = group >= 1 && group <= 3 ? group : 1;
    testId = std::max(0, leadingNumber(idText));
}

void ADSTEST::addEntry(const std::string& stateText, const std::string& intervalText) {
    const std::size_t entry = placeStates.size();
    const int state = stateText.empty() ? -1 : leadingNumber(stateText);
    // A state other than 0 or 1, or an empty text, falls back to the comparison: 1 for the
    // next-level entry, 0 for the others.
    placeStates.push_back(state == 0 || state == 1 ? state : entry == kNextEntry);

    int interval = intervalText.empty() ? -1 : leadingNumber(intervalText);
    // These two entries get one second whatever the service sent. For the others a 0 is kept, and
    // only an empty or negative text gives 140.
    if (entry == kContinueEntry || entry == kMissionEntry) interval = 1;
    placeIntervals.push_back(interval >= 0 ? interval : kDefaultEntryInterval);
}

void ADSTEST::setNextLevelInterval(int seconds) {
    // Call this after the entries are added; before the fourth one exists it changes nothing.
    if (kNextEntry < placeIntervals.size()) placeIntervals[kNextEntry] = seconds;
}

bool ADSTEST::placeAdsConfig(AdPlace place, int& interval) const {
    const Entry entry = entryOf(place);
    // Without an entry the place is allowed and interval stays untouched, so the caller must have
    // set it beforehand.
    if (entry >= placeStates.size()) return true;
    interval = placeIntervals[entry];
    return placeStates[entry] == 1;
}

const char* reportName(AdPlace place) {
    return nameOf(place, "change_layer");
}

const char* groupName(AdPlace place) {
    return nameOf(place, "replay");
}

void PointRule::advance(float dt) {
    coolDown += dt;
    time += dt;
}

void PointRule::earn(AdPlace place) {
    if (place == AdPlace::Next) points += kNextPoints;
    if (place == AdPlace::Replay) points += kReplayPoints;
}

bool PointRule::due(AdPlace place, int interval) const {
    const float score = time + static_cast<float>(points);
    if (place == AdPlace::Continue || place == AdPlace::Mission) return true;
    // Resume needs a score of 20 and skips the cool-down and the interval; if it falls short, the
    // general rule below still applies.
    if (place == AdPlace::Resume && score >= kResumeScore) return true;
    // With an interval of 140, 100 seconds and two finished levels (40 points) are enough,
    // provided 30 seconds have passed since the last settling.
    return coolDown >= kMinimumCoolDown && score >= static_cast<float>(interval);
}

void PointRule::settle(int interval) {
    // With interval 140, time 100 and 60 points, rest is -40, leaving 20 points and no time. With
    // time 150, rest is 10: the points stay and 10 seconds carry over.
    const auto rest = static_cast<long long>(time - static_cast<float>(interval));
    if (rest < 0) points = static_cast<int>(std::max(0LL, points + rest));
    time = static_cast<float>(std::max(0LL, rest));
    coolDown = 0;
}

void InterstitialPacer::advance(float dt, bool paused) {
    // The test comes before the addition, so a timer ends at 120 or up to one step above it.
    if (m_coolDown < kDefaultInterval) m_coolDown += dt;
    if (m_shouldShow < kDefaultInterval) m_shouldShow += dt;
    if (paused) return;
    m_show.advance(dt);
    m_report.advance(dt);
}

bool InterstitialPacer::cooledDown(int interval) const {
    return meets(m_coolDown, interval);
}

bool InterstitialPacer::hasEarnedShow(AdPlace place, int interval, bool countPoints) {
    if (countPoints) earn(m_show, place);
    return m_show.due(place, interval);
}

bool InterstitialPacer::isTimerReportDue(int interval) const {
    return meets(m_shouldShow, interval);
}

bool InterstitialPacer::takeTimerReport(int interval) {
    if (!isTimerReportDue(interval)) return false;
    restartTimerReport();
    return true;
}

bool InterstitialPacer::takePointReport(AdPlace place, int interval) {
    // Points earned here stay when the rule is not yet due and count toward the next call.
    earn(m_report, place);
    if (!m_report.due(place, interval)) return false;
    m_report.settle(interval);
    return true;
}

void InterstitialPacer::settle(int interval) {
    m_report.settle(interval);
    m_show.settle(interval);
    // Once points are off, the show rule starts from zero, while the report rule still carries its
    // spare seconds over.
    if (!m_countsPoints) m_show.time = 0;
}

void InterstitialPacer::earn(PointRule& rule, AdPlace place) const {
    if (m_countsPoints) {
        rule.earn(place);
    } else {
        // Clearing, not just skipping, also drops points gathered before counting was stopped.
        rule.points = 0;
    }
}

}  // namespace platform
