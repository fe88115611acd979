#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

/// Values that whoever installs the game may change: keys, addresses, ids and switches.
///
/// Each is declared once, beside the code that uses it, with its built-in default. The environment variable
/// ZEPHYRNOOK_<NAME> overrides the settings file, which overrides the default. In the variable's name letters are
/// capitals and everything but letters and digits is "_". Values are never logged. Safe on any thread.
namespace core {

/// The settings file in the writable folder.
inline constexpr std::string_view kSettingsFileName = "zephyrnook.conf";

struct TextSetting {
    std::string_view name;
    std::string_view fallback;
    /// When not 0, the length in bytes that a value must have, as a key's.
    std::size_t length = 0;

    /// The value in force. One of another length than `length` asks is logged once and gives the default.
    std::string get() const;
};

struct NumberSetting {
    std::string_view name;
    int fallback = 0;
    /// The values allowed, both included.
    int least = std::numeric_limits<int>::min();
    int most = std::numeric_limits<int>::max();

    /// The value in force. One that is no whole number, or lies outside the range, is logged once and gives the
    /// default.
    int get() const;
};

struct SwitchSetting {
    std::string_view name;
    bool fallback = false;

    /// The value in force: on, true, yes or 1; off, false, no or 0. Anything else is logged and gives the default.
    bool get() const;
};

/// Replaces the file's values with the "name = value" lines at `path`. A line starting with "#" is a comment.
/// The file is optional. A bad line, and a name that no setting has, are logged by file and line; the bad line is
/// skipped.
void loadSettingsFile(const std::string& path);

/// Whether a setting of this name exists: see docs/platform.md and the declarations beside the code.
bool isKnownSetting(std::string_view name);

/// Gives a setting a value that wins over the file's; for command-line options and tests.
void overrideSetting(std::string_view name, std::string_view value);
/// Takes back every `overrideSetting`.
void clearOverriddenSettings();

}  // namespace core
