#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

/// A rectangle that groups other nodes. It may have a plain ground in its tint, and may clip what it holds.
class Panel : public Widget {
public:
    static Ref<Panel> create() { return make<Panel>(); }

    /// The colour becomes the tint; its alpha is the ground's alone and does not reach the children.
    void setBackground(Color color);
    void setClipping(bool clipping);

    void draw(Renderer& renderer, const Affine& world) override;
    void beginDraw(Renderer& renderer, const Affine& world) override;
    void endDraw(Renderer& renderer) override;

protected:
    bool clipsChildren() const override { return m_clipping; }

private:
    int m_groundAlpha = 0;
    bool m_clipping = false;
};

}  // namespace engine
