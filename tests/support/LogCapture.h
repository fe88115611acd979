#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/Log.h"

/// Collects the log for as long as it lives. Errors logged meanwhile are expected and do not fail the test.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    /// Whether a line of any level holds `text`.
    bool contains(std::string_view text) const;
    /// The warnings and errors so far.
    std::vector<std::string> problems() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::pair<Log::Level, std::string>> m_lines;
    Log::Sink m_earlier;
};
