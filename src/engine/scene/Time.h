#pragma once

namespace engine {

/// The engine's time moves in ticks of this length.
inline constexpr float kTickSeconds = 0.025f;

/// How far short of its time a summed tick may fall and still count as there.
inline constexpr double kTimeSlack = 1e-4;

/// Whether `elapsed` has reached `seconds`, forgiving the rounding of summed ticks.
inline bool hasPassed(double elapsed, double seconds) {
    return elapsed >= seconds - kTimeSlack;
}

}  // namespace engine
