/*
 * Formats each message on the caller's thread, counts it if it is an error, then hands the line to
 * the installed sink or, without one, to standard error. One process-wide state holds them
 * together.
 */
#include "base/Log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace {

struct State {
    // Recursive, because `write` calls the sink with the lock held, and a sink that logs comes
    // back here on the same thread.
    std::recursive_mutex mutex;
    Log::Sink sink;
    std::atomic<int> errors = 0;
};

// Never destroyed: destructors of other statics may still log.
State& state() {
    static State& instance = *new State;
    return instance;
}

void print(Log::Level level, std::string_view line) {
    // Looked up once, at the first line printed.
    static const bool verbose = std::getenv("ZEPHYRNOOK_VERBOSE") != nullptr;
    if (level == Log::Level::Info && !verbose) return;
    constexpr const char* kLabels[] = {"info", "warning", "error"};
    std::fprintf(stderr, "%s: %.*s\n", kLabels[static_cast<int>(level)], static_cast<int>(line.size()), line.data());
}

}  // namespace

int Log::errorCount() {
    return state().errors;
}

Log::Sink Log::setSink(Sink sink) {
    const std::lock_guard lock(state().mutex);
    return std::exchange(state().sink, std::move(sink));
}

void Log::write(Level level, fmt::string_view format, fmt::format_args args) {
    const std::string line = fmt::vformat(format, args);
    if (level == Level::Error) ++state().errors;
    const std::lock_guard lock(state().mutex);
    if (state().sink) {
        state().sink(level, line);
    } else {
        print(level, line);
    }
}
