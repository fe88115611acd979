#include "engine/graphics/Strip.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"

namespace engine {
namespace {

/// Two points closer than this, in design units, are one.
constexpr float kLeastStep = 1e-3f;
/// A mitre reaches at most this many half widths from the path: that of a right angle.
constexpr float kLongestMiter = 1.41421356f;

Vec2 leftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

/// How long a picture is at this width, its shape kept.
float lengthAt(const SpriteFrame& frame, float width) {
    const Size size = frame.trimmed.size();
    return size.height > 0 ? width * size.width / size.height : 0;
}

/// Adds the quad from (leftA, rightA) to (leftB, rightB), with the picture's `alongA` to `alongB` of its length.
void addQuad(std::vector<Corner>& corners, const SpriteFrame& frame, Vec2 leftA, Vec2 rightA, Vec2 leftB, Vec2 rightB,
             float alongA, float alongB) {
    const auto uv = [&](float along, float across) {
        return frame.uvBottomLeft + (frame.uvTopRight - frame.uvBottomLeft) * Vec2(along, across);
    };
    const Corner a{leftA, {}, uv(alongA, 1)}, b{rightA, {}, uv(alongA, 0)};
    const Corner c{leftB, {}, uv(alongB, 1)}, d{rightB, {}, uv(alongB, 0)};
    corners.insert(corners.end(), {a, b, d, a, d, c});
}

}  // namespace

void Strip::setPictures(SpriteFrame middle, SpriteFrame startCap, SpriteFrame endCap) {
    m_middle = std::move(middle);
    m_startCap = std::move(startCap);
    m_endCap = std::move(endCap);
    markChanged();
}

void Strip::setWidth(float width) {
    m_width = std::max(0.f, width);
    markChanged();
}

void Strip::setPath(std::vector<Vec2> points) {
    m_path.clear();
    for (const Vec2& point : points) {
        if (m_path.empty() || glm::distance(m_path.back(), point) > kLeastStep) m_path.push_back(point);
    }
    markChanged();
}

void Strip::draw(Renderer& renderer, const Affine& world) {
    if (m_path.size() < 2 || m_width <= 0) return;
    const size_t count = m_path.size();
    const float half = m_width / 2;

    // The half width across the band at each point, as a step to its left edge.
    std::vector<Vec2> across(count);
    std::vector<Vec2> directions(count - 1);
    for (size_t i = 0; i + 1 < count; ++i) directions[i] = glm::normalize(m_path[i + 1] - m_path[i]);
    across.front() = leftOf(directions.front()) * half;
    across.back() = leftOf(directions.back()) * half;
    for (size_t i = 1; i + 1 < count; ++i) {
        const Vec2 before = leftOf(directions[i - 1]);
        const Vec2 after = leftOf(directions[i]);
        const Vec2 sum = before + after;
        const float cosine = glm::dot(glm::normalize(sum), after);
        // A path that turns right back has no mitre; the band then folds over the point.
        across[i] = glm::length(sum) < kLeastStep ? after * half
                                                  : glm::normalize(sum) * half * std::min(1 / cosine, kLongestMiter);
    }

    if (const float repeat = lengthAt(m_middle, m_width); m_middle && repeat > 0) {
        std::vector<Corner> corners;
        float start = 0;
        for (size_t i = 0; i + 1 < count; ++i) {
            const float length = glm::distance(m_path[i], m_path[i + 1]);
            const Vec2 leftA = m_path[i] + across[i], rightA = m_path[i] - across[i];
            const Vec2 leftB = m_path[i + 1] + across[i + 1], rightB = m_path[i + 1] - across[i + 1];
            // Cut where the picture begins again, so that each piece reads one stretch of it.
            for (float done = 0; done < length;) {
                const float phase = std::fmod(start + done, repeat);
                const float step = std::min(length - done, repeat - phase);
                const float from = done / length, to = (done + step) / length;
                addQuad(corners, m_middle, glm::mix(leftA, leftB, from), glm::mix(rightA, rightB, from),
                        glm::mix(leftA, leftB, to), glm::mix(rightA, rightB, to), phase / repeat,
                        (phase + step) / repeat);
                done += step;
            }
            start += length;
        }
        renderer.drawTriangles(world, corners, m_middle.texture.get());
    }

    const auto cap = [&](const SpriteFrame& frame, Vec2 point, Vec2 side, Vec2 outward, bool atStart) {
        const float length = lengthAt(frame, m_width);
        if (!frame || length <= 0) return;
        const Vec2 beyond = point + outward * length;
        std::vector<Corner> corners;
        if (atStart) {
            addQuad(corners, frame, beyond + side, beyond - side, point + side, point - side, 0, 1);
        } else {
            addQuad(corners, frame, point + side, point - side, beyond + side, beyond - side, 0, 1);
        }
        renderer.drawTriangles(world, corners, frame.texture.get());
    };
    cap(m_startCap, m_path.front(), leftOf(directions.front()) * half, -directions.front(), true);
    cap(m_endCap, m_path.back(), leftOf(directions.back()) * half, directions.back(), false);
}

}  // namespace engine
