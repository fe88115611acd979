#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The rules that tell advertising partners which players turned out to be valuable.
namespace platform {

/// The services that a rule can report to.
enum class Channel { Firebase = 1, Facebook = 2, Tenjin = 3, Tga = 4, TenjinAgain = 6 };

/// US dollars earned by each of the three ad formats.
using Revenue = std::array<double, 3>;

/// Sums the service's JSON array of days. Whatever has the wrong shape counts 0.
Revenue parseDayRevenue(const std::string& json);

/// What a check knows of the player.
struct Audience {
    std::string country;
    std::string language;
    std::int64_t secondsSinceInstall = 0;
    std::function<Revenue(int days)> revenue;
};

/// What a rule remembers between checks.
struct RuleMemory {
    bool sent = false;
    int steps = 0;
    double revenue = 0;  // at the last firing
};

/// One rule.
struct UAEventItem {
    std::string eventName;
    std::string eventCode;
    std::vector<Channel> channels;
    std::vector<std::string> countries;  // "WW" or none accepts all
    std::vector<std::string> languages;  // "all" or none accepts all
    bool repeatable = false;
    int maxBuild = -1;
    int levelSteps = -1;              // from 1 on, that many checks pass before one fires
    std::array<bool, 3> useFormat{};  // the formats whose revenue counts
    int revenueDays = -1;
    double minRevenueRise = -1;  // above 0, the dollars that must be earned between firings
    double windowSec = -1;       // how long after the install the rule lives

    /// Whether the event carries the rise in revenue as its value.
    bool carriesValue() const { return eventName.find("bc") != std::string::npos; }

    /// Runs one check and updates the memory. Answers the rise in revenue when the rule fires.
    std::optional<double> check(const Audience& audience, RuleMemory& memory) const;
};

/// The rules in the order in which they are checked.
std::vector<UAEventItem> acquisitionRules();

}  // namespace platform
