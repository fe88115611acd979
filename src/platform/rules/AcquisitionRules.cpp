/*
 * Decides which acquisition events are due, and holds the table of their rules. `check` first
 * matches a rule against the audience, then counts level steps, then measures the rise in revenue,
 * and stops at the first condition that fails. What a rule has already sent, counted and measured
 * lives in the caller's RuleMemory, which must be kept from call to call for the counts to work.
 */
#include "platform/rules/AcquisitionRules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <rapidjson/document.h>

namespace platform {
namespace {

constexpr int kBuild = 294;
constexpr double kDay = 86400;

// An empty list admits everyone. A language matches anywhere inside an entry, so "en" is found in
// "en,fr". The window includes its last second: 14 days admit 1209600 seconds but not 1209601.
bool addresses(const UAEventItem& rule, const Audience& audience) {
    const auto country = [&](const std::string& entry) { return entry == "WW" || entry == audience.country; };
    const auto language = [&](const std::string& entry) {
        return entry == "all" || entry.find(audience.language) != std::string::npos;
    };
    return rule.maxBuild <= kBuild && rule.windowSec >= static_cast<double>(audience.secondsSinceInstall) &&
           (rule.countries.empty() || std::ranges::any_of(rule.countries, country)) &&
           (rule.languages.empty() || std::ranges::any_of(rule.languages, language));
}

double countedRevenue(const UAEventItem& rule, const Audience& audience) {
    const Revenue revenue = audience.revenue(rule.revenueDays);
    double sum = 0;
    for (std::size_t format = 0; format < revenue.size(); ++format) {
        if (rule.useFormat[format]) sum += revenue[format];
    }
    return sum;
}

}  // namespace

// Adds up each format over all days. Days with fmt1 0.01 and then fmt1 0.02 and fmt3 0.05 give
// 0.03, 0 and 0.05. Entries that are not objects and members that are not numbers are skipped, and
// unreadable text gives zeros.
Revenue parseDayRevenue(const std::string& json) {
    constexpr std::array kFormats = {"fmt1", "fmt2", "fmt3"};
    Revenue sums{};
    rapidjson::Document days;
    // The iterative parser keeps deeply nested input from using up the call stack.
    if (days.Parse<rapidjson::kParseIterativeFlag>(json.c_str()).HasParseError() || !days.IsArray()) return sums;
    for (const auto& day : days.GetArray()) {
        if (!day.IsObject()) continue;
        for (std::size_t format = 0; format < kFormats.size(); ++format) {
            const auto member = day.FindMember(kFormats[format]);
            if (member != day.MemberEnd() && member->value.IsNumber()) sums[format] += member->value.GetDouble();
        }
    }
    return sums;
}

// Nullopt means that nothing is due. A rule without a revenue condition answers 0 when it is due,
// so callers must test for a value, not for a number above zero.
std::optional<double> UAEventItem::check(const Audience& audience, RuleMemory& memory) const {
    if (!addresses(*this, audience) || (memory.sent && !repeatable)) return std::nullopt;

    if (levelSteps >= 1) {
        const bool waiting = memory.steps < levelSteps;
        // With 40 steps, forty calls count from 0 up to 40 and return nothing; the next one resets
        // the count and goes on.
        memory.steps = waiting ? memory.steps + 1 : 0;
        if (waiting) return std::nullopt;
    }

    double rise = 0;
    if (minRevenueRise > 0) {
        const double revenue = countedRevenue(*this, audience);
        rise = revenue - memory.revenue;
        // NaN compares false with everything and would pass the second test alone, hence the check
        // for a finite number.
        if (!std::isfinite(rise) || rise < minRevenueRise) return std::nullopt;
        // Stored only when the rise suffices, so small gains add up. With a minimum of 0.02 and
        // 0.10 remembered, 0.11 gives nothing, and 0.13 then answers 0.03 and is remembered.
        memory.revenue = revenue;
    }
    memory.sent = true;
    return rise;
}

std::vector<UAEventItem> acquisitionRules() {
    std::vector<UAEventItem> rules;
    // Codes follow the position in the list, from v00001 for bc2_14 to v00011 for the last rule. A
    // rule inserted earlier would shift the codes after it.
    const auto nextCode = [&rules] { return fmt::format("v{:05}", rules.size() + 1); };
    for (const int days : {14, 21}) {
        for (const int cents : {2, 5, 10, 20, 30}) {
            rules.push_back({.eventName = fmt::format("bc{}_{}", cents, days),
                             .eventCode = nextCode(),
                             .channels = {Channel::Firebase, Channel::Tga},
                             .countries = {"WW"},
                             .languages = {"all"},
                             .repeatable = true,
                             .maxBuild = kBuild,
                             .useFormat = {true, true, true},
                             .revenueDays = 14,
                             .minRevenueRise = cents / 100.0,
                             .windowSec = days * kDay});
        }
    }
    rules.push_back({.eventName = "evsg40_7_30",
                     .eventCode = nextCode(),
                     .channels = {Channel::Firebase, Channel::Tenjin, Channel::Tga},
                     .countries = {"US"},
                     .languages = {"all"},
                     .maxBuild = kBuild,
                     .levelSteps = 40,
                     .windowSec = 7 * kDay});
    return rules;
}

}  // namespace platform
