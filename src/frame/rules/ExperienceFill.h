#pragma once

#include <functional>

namespace frame {

/// A player level and the experience gathered within it.
struct PlayerRank {
    int level = 1;
    int experience = 0;

    bool operator==(const PlayerRank&) const = default;
};

/// The experience bar's way from one rank to another. It fills a whole bar in a second.
struct ExperienceFill {
    /// `barSize` gives the experience that fills the bar at a level.
    static ExperienceFill between(PlayerRank before, PlayerRank after, const std::function<int(int)>& barSize);

    bool moves = false;
    /// How full the bar is before and after, from 0 to 1.
    float from = 0;
    float to = 0;
    /// How often the bar runs full on the way.
    int fullBars = 0;

    /// Seconds until the fill to `to` starts.
    float lastFillStart() const;
    /// How many tick sounds go with the whole fill.
    int ticks() const;

    static constexpr float kTickSeconds = 0.15f;
};

}  // namespace frame
