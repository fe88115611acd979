/*
 * Names the skin table's rows for the board views and brings the frame's painting helpers into
 * this namespace.
 */
#pragma once

#include "frame/skin/SkinRows.h"

namespace flow {

/// The rows of the in-game skin table that Connect draws with.
namespace skin {
// These strings are lookup keys and have to match the table letter for letter, whatever their
// spelling.
inline constexpr char kBoard[] = "flowbg";
inline constexpr char kGrid[] = "flowColorBgLine";
inline constexpr char kDot[] = "flowitem";
inline constexpr char kFloor[] = "flowdiban";
inline constexpr char kMark[] = "flowweiman";
inline constexpr char kFinger[] = "flowcircle";
inline constexpr char kBridge[] = "flowbridge";
// One letter apart from kBridge, yet a row of its own, for the cover over the bridge.
inline constexpr char kBridgeCover[] = "flowbrige";
inline constexpr char kHexagon[] = "flow_hexagon_bg";
inline constexpr char kHexagonDot[] = "flowitem_hexagon1";
inline constexpr char kHexagonFloor[] = "flowitem_hexagon";
inline constexpr char kHexagonMark[] = "flowitem_hexagon_weiman";
inline constexpr char kWarp[] = "flowWarpsBg";
inline constexpr char kWarpBar[] = "flowoffset";
inline constexpr char kWarpMask[] = "flow_mask";
}  // namespace skin

using frame::isWoodTheme;
using frame::paintAs;
using frame::shadowOf;
using frame::skinColor;
using frame::skinSprite;

}  // namespace flow
