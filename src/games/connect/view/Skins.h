#pragma once

#include <string_view>

#include "base/Geometry.h"
#include "engine/graphics/Sprite.h"

namespace flow {

/// The rows of the in-game skin table that Connect draws with.
namespace skin {
inline constexpr char kBoard[] = "flowbg";
inline constexpr char kGrid[] = "flowColorBgLine";
inline constexpr char kDot[] = "flowitem";
inline constexpr char kFloor[] = "flowdiban";
inline constexpr char kMark[] = "flowweiman";
inline constexpr char kFinger[] = "flowcircle";
inline constexpr char kBridge[] = "flowbridge";
inline constexpr char kBridgeCover[] = "flowbrige";
inline constexpr char kHexagon[] = "flow_hexagon_bg";
inline constexpr char kHexagonDot[] = "flowitem_hexagon1";
inline constexpr char kHexagonFloor[] = "flowitem_hexagon";
inline constexpr char kHexagonMark[] = "flowitem_hexagon_weiman";
inline constexpr char kWarp[] = "flowWarpsBg";
inline constexpr char kWarpBar[] = "flowoffset";
inline constexpr char kWarpMask[] = "flow_mask";
}  // namespace skin

/// The current theme's colour of a skin row.
Color skinColor(std::string_view row);

/// Gives a node the colour and opacity of a skin row.
void paintAs(engine::Node& node, std::string_view row);

/// A sprite with the picture, colour and opacity of a skin row, stretched to a size.
engine::Ref<engine::Sprite> skinSprite(std::string_view row, Vec2 centre, Size size);

bool isWoodTheme();

}  // namespace flow
