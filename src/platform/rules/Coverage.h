#pragma once

#include <optional>
#include <set>
#include <utility>

#include "platform/rules/AdPlace.h"

namespace platform {

enum class AdKind { Interstitial, Video, Banner };

/// Lets each kind of ad count as due once, and as shown once, in a period of play.
class Coverage {
public:
    /// True the first time in this period.
    bool mark(AdKind kind, CoverageStep step) { return m_marks.emplace(kind, step).second; }

    /// Starts the next period.
    void restart() { m_marks.clear(); }

    /// Periods with a shown ad per hundred with a due one, rounded down; nothing before one was due.
    static std::optional<long long> percent(int shown, int due) {
        return due >= 1 ? std::optional(100LL * shown / due) : std::nullopt;
    }

private:
    std::set<std::pair<AdKind, CoverageStep>> m_marks;
};

}  // namespace platform
