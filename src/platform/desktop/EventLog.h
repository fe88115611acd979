#pragma once

#include <string>

#include "base/FileIO.h"
#include "platform/wire/Transport.h"

namespace platform::desktop {

/// One JSON line for each call: its time, its name and its arguments. A full log becomes "<path>.old" and starts anew.
class EventLog {
public:
    static constexpr std::size_t kLimit = 512 << 10;  // bytes

    /// Kept in `path`; nothing is kept when it is empty.
    explicit EventLog(std::string path) : m_path(std::move(path)) {}

    /// Appends a line. A log that cannot be written is reported once.
    void add(const char* call, const sdk::Arguments& arguments);
    /// Removes the log and the one before it.
    void clear();

private:
    std::string m_path;
    /// Kept open, since one solved level logs a dozen lines within a frame.
    file::Appender m_file;
    std::size_t m_size = 0;
    bool m_failureReported = false;
};

}  // namespace platform::desktop
