#pragma once

namespace engine {

/// The engine's time moves in ticks of this length.
inline constexpr float kTickSeconds = 0.025f;

/// Whether `elapsed` has reached `seconds`, forgiving the rounding of summed ticks.
inline bool hasPassed(double elapsed, double seconds) {
    return elapsed >= seconds - 1e-4;
}

}  // namespace engine
