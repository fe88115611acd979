#pragma once

#include <vector>

#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A band of even width along a path, for ropes and cables. The middle picture lies along the path, its height across
/// the band and its shape kept, and repeats as often as the path is long; a cap picture sits beyond each end, its side
/// against the band and its shape kept too. Only the part of each picture that the texture holds is drawn. Turns are
/// mitred, and cut off where they are sharper than a right angle would make them.
class Strip : public Node {
public:
    static Ref<Strip> create() { return make<Strip>(); }

    /// A cap without a picture leaves that end square.
    void setPictures(SpriteFrame middle, SpriteFrame startCap = {}, SpriteFrame endCap = {});
    void setWidth(float width);
    float width() const { return m_width; }
    /// In the node's own space. Points that lie on the one before are skipped.
    void setPath(std::vector<Vec2> points);
    const std::vector<Vec2>& path() const { return m_path; }

    void draw(Renderer& renderer, const Affine& world) override;

private:
    SpriteFrame m_middle;
    SpriteFrame m_startCap;
    SpriteFrame m_endCap;
    float m_width = 0;
    std::vector<Vec2> m_path;
};

}  // namespace engine
