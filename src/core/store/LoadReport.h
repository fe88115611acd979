#pragma once

#include <string>
#include <string_view>

namespace core {

/// Tells analytics what was wrong with a save file.
class LoadReport {
public:
    /// For the local file at start-up.
    static LoadReport startUp() { return LoadReport("userfileerror:"); }
    /// For a downloaded copy.
    static LoadReport reload() { return LoadReport("userfileerror_re:"); }

    /// The file is missing or empty although one was saved before.
    void missing(int playerLevel) const;
    /// Whether the device is rooted, which may explain a missing file.
    void rootChecks() const;
    /// The file is there but cannot be read.
    void unreadable() const;
    /// The record that begins at `start` has no line end.
    void cutRecord(std::string_view text, std::size_t start) const;
    /// The text is not a whole save.
    void damaged(std::string_view text) const;

private:
    explicit LoadReport(std::string_view prefix) : m_prefix(prefix) {}

    void send(const std::string& event) const;

    std::string m_prefix;
};

}  // namespace core
