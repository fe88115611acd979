#pragma once

namespace engine {

enum class Ease {
    Linear,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    ExpoIn,
    ExpoOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticOut,
    BounceOut,
    /// Stays at the start and jumps at the very end.
    Hold,
};

/// The progress at time `t` of 0 to 1. It starts at exactly 0 and ends at exactly 1, and may overshoot between.
float eased(Ease ease, float t);

}  // namespace engine
