#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "base/Result.h"

namespace engine {

/// What an emitter sends out. In a particle file each field is a line: its name, then its values.
struct ParticleRecipe {
    /// `picture`: each particle shows one of these, and has one of the `colors` (#rrggbb or #rrggbbaa).
    std::vector<std::string> pictures;
    std::vector<Color> colors;

    /// The most that live at once.
    float max = 100;
    /// Per second; 0 sends out `max` at once.
    float rate = 0;
    /// Seconds of sending; negative for ever.
    float duration = -1;
    /// Seconds that have already passed at the start.
    float prewarm = 0;

    // Each of these is a value and how far a particle's own may lie to either side.
    Vec2 life{1, 0};
    /// Degrees; 0 is right and 90 is up.
    Vec2 angle{90, 0};
    Vec2 speed{};
    /// The picture's width; 0 keeps its own.
    Vec2 size{};
    Vec2 rotation{};
    Vec2 spin{};

    /// Half the width and height of the box in which particles start, and where its centre lies from the emitter.
    Vec2 area{};
    Vec2 origin{};
    Vec2 gravity{};
    /// How fast speed is lost, per second.
    float drag = 0;
    /// How far, and how often a second, particles swing sideways.
    Vec2 sway{};
    /// The size at the end of life, as a share of that at the start.
    float endScale = 1;
    /// Turns a second about the picture's level axis, as paper falls.
    float flutter = 0;
    /// The shares of life spent fading in and fading out.
    Vec2 fade{};
    /// 1 adds light in place of covering.
    float additive = 0;

    /// Fails with the line and the reason.
    static Result<ParticleRecipe> parse(std::string_view text);
};

}  // namespace engine
