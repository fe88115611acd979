/*
 * Evaluates animation tracks between their keyframes and looks up a tree's frame ranges by name.
 */
#include "engine/blueprint/Blueprint.h"

#include <algorithm>

namespace engine {

// Needs at least one key, sorted by frame. With keys of value 1 and 5 both on frame 10, Ending
// gives 1 and Starting gives 5.
float Track::valueAt(float frame, Side side) const {
    const auto next = side == Side::Ending ? std::ranges::lower_bound(keys, frame, {}, &Keyframe::frame)
                                           : std::ranges::upper_bound(keys, frame, {}, &Keyframe::frame);
    if (next == keys.begin()) return next->value;
    const Keyframe& before = *std::prev(next);
    if (next == keys.end()) return before.value;

    // The two searches leave the keys around the frame on different frames, so the divisor is
    // never zero.
    const float t = eased(next->ease, (frame - before.frame) / (next->frame - before.frame));
    if (t == 1) return next->value;
    // A packed colour cannot be blended as one number: halfway from 0xFF0000 to 0x0000FF would be
    // 0x7F807F, with green in it.
    if (channel != Channel::Color) return before.value + (next->value - before.value) * t;
    return keyValue(Color::hex(before.value).mixed(Color::hex(next->value), t));
}

const FrameRange* TreePlan::findRange(std::string_view rangeName) const {
    const auto found = std::ranges::find(ranges, rangeName, &FrameRange::name);
    return found == ranges.end() ? nullptr : &*found;
}

}  // namespace engine
