/*
 * Swaps in a log sink that stores each line with its level under a mutex, and puts the earlier
 * sink back at the end.
 */
#include "support/LogCapture.h"

#include <algorithm>

LogCapture::LogCapture() {
    m_earlier = Log::setSink([this](Log::Level level, std::string_view line) {
        const std::lock_guard lock(m_mutex);
        m_lines.emplace_back(level, line);
    });
}

LogCapture::~LogCapture() {
    // Overlapping captures must end in reverse order, or the sink of a dead one comes back.
    Log::setSink(std::move(m_earlier));
}

bool LogCapture::contains(std::string_view text) const {
    const std::lock_guard lock(m_mutex);
    return std::ranges::any_of(m_lines, [&](const auto& line) { return line.second.find(text) != std::string::npos; });
}

std::vector<std::string> LogCapture::problems() const {
    const std::lock_guard lock(m_mutex);
    std::vector<std::string> found;
    for (const auto& [level, line] : m_lines) {
        if (level != Log::Level::Info) found.push_back(line);
    }
    return found;
}
