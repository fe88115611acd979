/*
 * Answers each lookup from the local table if that fixes the value, and otherwise from the
 * service. Selected keys go through fetchOnce, whose map is shared by all three lookups, so their
 * value stays the same for the rest of the run.
 */
#include "platform/rules/RemoteValues.h"

namespace platform {
namespace {

using namespace remote;

// An answer of -1 is returned but not kept, so the next lookup asks again.
constexpr int kNotFetched = -1;
constexpr int kOff = 2;
constexpr int kNoDailyCap = 10000;

}  // namespace

RemoteValues::RemoteValues(LocalTable local, Service service)
    : m_local(std::move(local)), m_service(std::move(service)) {}

std::int64_t RemoteValues::config(const std::string& key) {
    // For these two keys any row decides, even one with useRemote set. The mission is 0 only when
    // the version test yields 2.
    if (m_local(key)) {
        if (key == kMission) return abTest(kVersionBack) == kOff ? 0 : 1;
        if (key == kLocalPushAd) return kOff;
    }
    if (const auto value = fixed(key)) return *value;
    if (key == kPlacement || key == kVideoFix || key == kLocalPushAd) return fetchOnce(key);
    const std::int64_t value = m_service(key);
    // A count of 0 or less from the service becomes 10000; one fixed locally was returned above
    // unchanged.
    return key == kAdsCount && value < 1 ? kNoDailyCap : value;
}

std::int64_t RemoteValues::abTest(const std::string& key) {
    if (const auto value = fixed(key)) return *value;
    const bool keep =
        key == kVersionBack || key == kCoinsTest || key == kChristmasBox || key == kUnlockGameCoins || key == kUseTga;
    return keep ? fetchOnce(key) : m_service(key);
}

int RemoteValues::secondAbTest(const std::string& key) {
    if (const auto value = fixed(key)) return *value;
    return key == kNewAdsType ? fetchOnce(key) : 0;
}

std::optional<int> RemoteValues::fixed(const std::string& key) const {
    const auto row = m_local(key);
    return row && !row->useRemote ? std::optional(row->value) : std::nullopt;
}

int RemoteValues::fetchOnce(const std::string& key) {
    if (const auto kept = m_kept.find(key); kept != m_kept.end()) return kept->second;
    const auto value = static_cast<int>(m_service(key));
    if (value != kNotFetched) m_kept[key] = value;
    return value;
}

}  // namespace platform
