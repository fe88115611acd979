#pragma once

#include <vector>

#include "engine/graphics/Perspective.h"

/// A flat board seen at a slant. The board is built of ordinary sprites, moved by ordinary actions, in groups that are
/// never drawn themselves; each frame in which they change, each group is shown through the camera as flat cards, one
/// card a sprite, in front of the group before it.
class TiltedView : public engine::Node {
public:
    explicit TiltedView(int groups);
    bool init();

    /// Where the sprites of one group go; in this node's space.
    engine::Node& group(int index) { return *m_groups[index]; }
    void setCamera(const engine::Camera& camera);
    const engine::Camera& camera() const { return m_camera; }
    /// Where a point of the flat board shows, in this node's space.
    Vec2 project(Vec2 flat) const { return m_camera.project({flat.x, flat.y, 0}); }

    /// Shows the sprites as they are now; it happens by itself while any of them moves.
    void refresh();

    void update(float seconds) override;

private:
    int m_groupCount;
    engine::Camera m_camera;
    engine::Node* m_flat = nullptr;
    std::vector<engine::Node*> m_groups;
    std::vector<engine::Perspective*> m_shown;
    bool m_moving = false;
};
