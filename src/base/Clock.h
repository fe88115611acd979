#pragma once

#include <cstdint>
#include <ctime>

/// The one source of the date and time; safe on any thread. It follows the system until it is set, and from then on
/// moves only when it is advanced, which the engine does with each tick.
class Clock {
public:
    /// Seconds since 1970.
    static std::time_t now();
    static std::int64_t nowMillis();

    /// Leaves the system's time and jumps to `time`.
    static void set(std::time_t time);
    /// Moves a clock that has been set. The system's time is not affected.
    static void advance(double seconds);

    static std::tm local(std::time_t time);
    /// Days from 1970 to the local date of `time`; equal for two times on one local day.
    static int localDay(std::time_t time);

    /// The processor time that the calling thread has used, in milliseconds, to measure work by. Waiting, and what
    /// other threads and programs do meanwhile, adds nothing to it.
    static double threadMilliseconds();
};
