#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace platform::desktop {

/// The named numbers that the stand-in remembers between runs. A damaged file is set aside and reported.
class LocalState {
public:
    /// Kept in `path`, or in memory only when it is empty.
    explicit LocalState(std::string path);

    /// 0 until it is set.
    std::int64_t get(const std::string& name) const;
    /// Writes the file at once. A name holds no blanks.
    void set(const std::string& name, std::int64_t value);
    /// Sets all of them in one write, so that a crash keeps either all or none. 0 removes a name.
    void set(const std::map<std::string, std::int64_t>& values);
    /// The names that begin with `prefix`, in order, with their numbers.
    std::map<std::string, std::int64_t> withPrefix(const std::string& prefix) const;
    /// Forgets everything.
    void clear();

private:
    bool parse(const std::string& text);
    void write();

    std::string m_path;
    std::map<std::string, std::int64_t> m_values;
};

}  // namespace platform::desktop
