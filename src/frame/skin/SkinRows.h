#pragma once

#include <string_view>

#include "base/Geometry.h"
#include "engine/graphics/Sprite.h"

// Drawing a puzzle by the rows of the current theme's in-game skin table.

namespace frame {

/// The sheet of pictures that every puzzle may show, loaded with whichever is played.
inline constexpr char kPuzzleSheet[] = "frame/puzzle.plist";
/// Marks what a hint has solved. It has a small sheet of its own, which loads by itself.
inline constexpr char kHintStarPicture[] = "hintStar.png";
/// The ground under a board in the wood theme. It is on the puzzle sheet.
inline constexpr char kWoodPicture[] = "bridgebg_wood.png";

/// The current theme's colour of a skin row.
Color skinColor(std::string_view row);

/// Gives a node the colour and opacity of a skin row.
void paintAs(engine::Node& node, std::string_view row);

/// A sprite with the picture, colour and opacity of a skin row, stretched to a size.
engine::Ref<engine::Sprite> skinSprite(std::string_view row, Vec2 centre, Size size);

bool isWoodTheme();

/// The colour of the lip under something that stands out from its ground.
Color shadowOf(Color color);

}  // namespace frame
