#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"

namespace engine {

/// Texts by key, kept in one file. Safe on any thread. Changes stay in memory until `flush`.
class Settings {
public:
    /// The application's, in the writable folder. It is read on first use, and again after that folder has changed.
    /// A reference is for the moment: once the folder changes, it names the folder before only while someone `held` it.
    static Settings& shared();
    /// The same, kept alive for as long as it is held, even after the writable folder has changed.
    static std::shared_ptr<Settings> held();

    /// A damaged file is logged and kept as `path` + ".bad"; its whole lines are still read.
    explicit Settings(std::string path);

    std::optional<std::string> get(std::string_view key) const;
    bool getBool(std::string_view key, bool fallback) const;
    std::vector<std::string> keys() const;

    void set(std::string_view key, std::string_view value);
    void setBool(std::string_view key, bool value) { set(key, value ? "true" : "false"); }
    void erase(std::string_view key);

    /// Replaces the file in one step, if anything has changed. After a failure the next call tries again.
    Status flush();
    /// Forgets what is in memory and reads the file again.
    void reload();

    const std::string& path() const { return m_path; }

private:
    const std::string m_path;
    mutable std::mutex m_mutex;
    /// Held through a write, so that readers never wait for the disk.
    std::mutex m_fileMutex;
    std::map<std::string, std::string, std::less<>> m_values;
    bool m_changed = false;
};

}  // namespace engine
