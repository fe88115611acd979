#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows what lies below it only within its size. The box stays upright on the screen. Touches are not clipped.
class ClipRect : public Node {
public:
    static Ref<ClipRect> create(Size size);

    void setClipping(bool clipping);

    void beginDraw(Renderer& renderer, const Affine& world) override;
    void endDraw(Renderer& renderer) override;

private:
    bool m_clipping = true;
};

/// Shows its children only where a stencil is drawn or, inverted, only where it is not. The stencil is any node. It is
/// a child that is not seen, so it can be moved and animated.
class ClipStencil : public Node {
public:
    static Ref<ClipStencil> create(const Ref<Node>& stencil, bool inverted = false);

    Node* stencil() const { return m_stencil.get(); }
    void setStencil(const Ref<Node>& stencil);
    void setInverted(bool inverted);

    void beginDraw(Renderer& renderer, const Affine& world) override;
    void endDraw(Renderer& renderer) override;

private:
    Ref<Node> m_stencil;
    bool m_inverted = false;
};

}  // namespace engine
