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

/// Paints its children, which lie under `cover`, only where `cover` does not hide them: within `opaque`, a rectangle
/// of the cover's own space in which its picture is opaque, they are left out. What shows is the same, at less cost. It
/// holds only while the cover is painted after them, upright and at full opacity; otherwise they are painted whole.
class CoveredBy : public Node {
public:
    static Ref<CoveredBy> create(const Node& cover, Rect opaque);

    void beginDraw(Renderer& renderer, const Affine& world) override;
    void endDraw(Renderer& renderer) override;

private:
    const Node* m_cover = nullptr;
    Rect m_opaque;
    bool m_pushed = false;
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
