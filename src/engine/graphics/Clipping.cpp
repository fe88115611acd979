#include "engine/graphics/Clipping.h"

#include <utility>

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
    if (std::exchange(m_clipping, clipping) != clipping) markChanged();
}

void ClipRect::beginDraw(Renderer& renderer, const Affine& world) {
    if (m_clipping) renderer.pushClip(world, localBounds());
}

void ClipRect::endDraw(Renderer& renderer) {
    if (m_clipping) renderer.popClip();
}

Ref<CoveredBy> CoveredBy::create(const Node& cover, Rect opaque) {
    Ref<CoveredBy> covered = make<CoveredBy>();
    covered->m_cover = &cover;
    covered->m_opaque = opaque;
    return covered;
}

void CoveredBy::beginDraw(Renderer& renderer, const Affine& world) {
    m_pushed = false;
    const Node* cover = m_cover;
    if (!cover || cover->globalZ() != 0 || globalZ() != 0 || cover->color().a != 255) return;
    // The cover must show whole: every node that holds it visible, and none fading it.
    for (const Node* node = cover; node; node = node->parent()) {
        if (!node->isVisible() || (node != cover && node->cascadesOpacity() && node->opacity() != 255)) return;
        if (node == cover && node->opacity() != 255) return;
    }
    const Affine coverWorld = world * (worldTransform().inverted() * cover->worldTransform());
    m_pushed = renderer.pushCovered(coverWorld, m_opaque);
}

void CoveredBy::endDraw(Renderer& renderer) {
    if (std::exchange(m_pushed, false)) renderer.popClip();
}

Ref<ClipStencil> ClipStencil::create(const Ref<Node>& stencil, bool inverted) {
    Ref<ClipStencil> clip = make<ClipStencil>();
    clip->setStencil(stencil);
    clip->setInverted(inverted);
    return clip;
}

void ClipStencil::setStencil(const Ref<Node>& stencil) {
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
