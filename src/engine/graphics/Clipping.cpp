/*
 * Limits what is painted between a node's beginDraw and endDraw by pushing a box or a mask on the
 * renderer and popping it afterwards. Both calls test the same member, so it must not change
 * between them, or pushes and pops no longer match.
 */
#include "engine/graphics/Clipping.h"

#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

/// A stencil counts where its alpha is above this.
constexpr float kAlphaThreshold = 0.5f;

}  // namespace

Ref<ClipRect> ClipRect::create(Size size) {
    Ref<ClipRect> clip = make<ClipRect>();
    clip->setSize(size);
    return clip;
}

void ClipRect::setClipping(bool clipping) {
    // Setting the value that it already has does not mark the node changed.
    if (std::exchange(m_clipping, clipping) != clipping) markChanged();
}

void ClipRect::beginDraw(Renderer& renderer, const Affine& world) {
    if (m_clipping) renderer.pushClip(world, localBounds());
}

void ClipRect::endDraw(Renderer& renderer) {
    if (m_clipping) renderer.popClip();
}

Ref<ClipStencil> ClipStencil::create(const Ref<Node>& stencil, bool inverted) {
    Ref<ClipStencil> clip = make<ClipStencil>();
    clip->setStencil(stencil);
    clip->setInverted(inverted);
    return clip;
}

void ClipStencil::setStencil(const Ref<Node>& stencil) {
    // The old stencil leaves the tree first, or it would remain a child beside the new one.
    if (m_stencil) m_stencil->removeFromParent();
    m_stencil = stencil;
    addChild(stencil);
}

void ClipStencil::setInverted(bool inverted) {
    if (std::exchange(m_inverted, inverted) != inverted) markChanged();
}

void ClipStencil::beginDraw(Renderer& renderer, const Affine& world) {
    if (m_stencil) renderer.pushMask(world, *m_stencil, m_inverted, kAlphaThreshold);
}

void ClipStencil::endDraw(Renderer& renderer) {
    if (m_stencil) renderer.popClip();
}

}  // namespace engine
