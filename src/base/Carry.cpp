/*
 * Stores where in the piece the finger took hold, as a share of its size, and rebuilds the box
 * from that share at each finger position. Shares survive a change of size, where a fixed offset
 * would not.
 */
#include "base/Carry.h"

#include <algorithm>

namespace {

float shareAlong(float at, float from, float length) {
    // A side without length has no share to measure, so its middle is used.
    return length > 0 ? std::clamp((at - from) / length, 0.f, 1.f) : 0.5f;
}

float into(float from, float length, float low, float high) {
    // The lower bound is applied last and wins: a length of 12 in 0 to 10 gives at most -2, which
    // becomes 0.
    return std::max(low, std::min(from, high - length));
}

}  // namespace

Carry::Carry(const Rect& resting, Size carried, Vec2 finger, const Rect& window)
    : m_carried(carried),
      m_window(window),
      m_share{shareAlong(finger.x, resting.x, resting.width), shareAlong(finger.y, resting.y, resting.height)} {}

Rect Carry::boxAt(Vec2 finger) const {
    const Vec2 corner = finger - m_share * m_carried.corner();
    return {into(corner.x, m_carried.width, m_window.x, m_window.right()),
            into(corner.y, m_carried.height, m_window.y, m_window.top()), m_carried.width, m_carried.height};
}
