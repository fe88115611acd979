#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/rules/RemoteKeys.h"

namespace platform {

/// Looks values up in the local table first and at the remote service second, and keeps some for the run.
class RemoteValues {
public:
    /// A row of the local table. It fixes the value unless it lets the remote one through.
    struct LocalRow {
        bool useRemote = false;
        int value = 0;
    };
    using LocalTable = std::function<std::optional<LocalRow>(const std::string& key)>;
    using Service = std::function<std::int64_t(const std::string& key)>;

    RemoteValues(LocalTable local, Service service);

    /// A switch or number of the remote configuration.
    std::int64_t config(const std::string& key);

    /// A value of an A-B test.
    std::int64_t abTest(const std::string& key);

    /// A value of the second A-B source, which serves only the ad type; other keys are local or 0.
    int secondAbTest(const std::string& key);

    /// The value that the local table fixes, if it does.
    std::optional<int> fixed(const std::string& key) const;

private:
    int fetchOnce(const std::string& key);

    LocalTable m_local;
    Service m_service;
    std::map<std::string, int> m_kept;
};

}  // namespace platform
