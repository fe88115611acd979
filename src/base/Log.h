#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

/// The process's log; safe on any thread. By default warnings and errors go to standard error, and so does
/// everything else when ZEPHYRNOOK_VERBOSE is set.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    /// What happened, in the normal run of things.
    template <class... Args>
    static void info(fmt::format_string<Args...> format, Args&&... args) {
        write(Level::Info, format, fmt::make_format_args(args...));
    }

    /// Trouble from outside that the game has dealt with, such as a damaged save or no network.
    template <class... Args>
    static void warning(fmt::format_string<Args...> format, Args&&... args) {
        write(Level::Warning, format, fmt::make_format_args(args...));
    }

    /// Something that must not happen, such as a missing asset. The game goes on; tests and tools fail.
    template <class... Args>
    static void error(fmt::format_string<Args...> format, Args&&... args) {
        write(Level::Error, format, fmt::make_format_args(args...));
    }

    /// How many errors this process has logged.
    static int errorCount();

    /// Sends lines to `sink` instead, or to standard error again when it is empty. Returns the earlier sink.
    static Sink setSink(Sink sink);

private:
    static void write(Level level, fmt::string_view format, fmt::format_args args);
};
