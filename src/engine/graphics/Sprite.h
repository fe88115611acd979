#pragma once

#include <string>

#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre. It takes the picture's size; another size stretches the picture.
class Sprite : public Node {
public:
    Sprite();
    /// `picture` names a frame of a sheet or a picture file. A missing one is logged and gives a blank sprite, never
    /// null; an empty name is blank without complaint.
    static Ref<Sprite> create(const std::string& picture = {});
    static Ref<Sprite> create(SpriteFrame frame);

    /// Both also set the size.
    void setPicture(const std::string& picture);
    void setFrame(SpriteFrame frame);
    /// The name given to `setPicture`; empty after `setFrame`.
    const std::string& picture() const { return m_picture; }
    const SpriteFrame& frame() const { return m_frame; }

    /// Mirrors the picture within the size; children stay as they are.
    void setFlipped(bool horizontally, bool vertically = false);
    /// Adds its light to what lies behind, for glows.
    void setAdditive(bool additive);

    void draw(Renderer& renderer, const Affine& world) override;

protected:
    /// `world` with the flips applied.
    Affine flipped(const Affine& world) const;

private:
    SpriteFrame m_frame;
    std::string m_picture;
    bool m_flippedX = false;
    bool m_flippedY = false;
    bool m_additive = false;
};

}  // namespace engine
