#pragma once

#include <optional>
#include <vector>

#include "base/Geometry.h"

// The band below the picture where the loose pieces wait, shrunk. The screen and the level proofs lay it out with the
// same function, so a proof that every piece shows apart holds for the screen too.

namespace tangram {

inline constexpr float kBoardSide = 850;  ///< The board's side in design units.
inline constexpr float kTrayBottom = 325;
inline constexpr float kTrayHeight = 350;
/// The bottom bar leaves this much free above a banner, which pushes it up; the loose pieces rise with it.
inline constexpr float kFreeAboveBanner = 220;
inline constexpr float kTrayGap = 100;          ///< Between pieces, before scaling.
inline constexpr float kTrayPadSide = 150;      ///< The padded touch box of a tray piece, before scaling.
inline constexpr float kTrayPadVertical = 300;  ///< Below and above.
inline constexpr int kOneRowMost = 5;
/// The most that a piece of a two-row tray stands tall, so that the rows keep apart.
inline constexpr float kTwoRowTallest = 140;

struct TrayBox {
    float x = 0;  ///< Lower left corner.
    float y = 0;
    float width = 0;  ///< At the tray's scale.
    float height = 0;

    bool contains(float px, float py) const { return px >= x && px <= x + width && py >= y && py <= y + height; }
};

struct TrayLayout {
    float scale = 1;
    std::vector<TrayBox> places;  ///< One for each tray place, in tray order.
};

/// Lays out the pieces of the given sizes (design units at scale 1, in tray order) on a screen of that width: one row
/// up to five pieces, else two rows taking turns from the left, as large as the rows' width and height allow.
TrayLayout layTray(const std::vector<float>& widths, const std::vector<float>& heights, float screenWidth);

/// Between the squares of a tray whose pieces turn, and between its rows.
inline constexpr float kTurningTrayGap = 12;

/// Where the loose pieces of a board whose pieces turn in place stand: each piece's centre in the middle of a square
/// as wide as the circle that it sweeps about that centre (`reaches` gives the circles' radii), so that no turn of any
/// piece reaches another. The largest pieces come first; rows fill from `left` to `right`, spread evenly, the first
/// row standing on `bottom` and the others above it.
std::vector<Vec2> layTurningTray(const std::vector<float>& reaches, float left, float right, float bottom);

/// The tray place that a touch there takes: the piece under the finger first, else the nearest padded box that holds
/// the touch. `free` says which places still hold their piece.
std::optional<int> trayPlaceAt(const TrayLayout& tray, const std::vector<bool>& free, float x, float y);

}  // namespace tangram
