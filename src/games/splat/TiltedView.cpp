/*
 * Keeps an ordinary flat node tree that is never drawn itself, and shows a copy of its sprites as
 * cards seen through a camera. Each group of the tree has its own perspective node, which
 * `refresh` refills from scratch. `update` does so while actions run in the tree; a change made
 * without an action shows only after a call to `refresh`.
 */
#include "games/splat/TiltedView.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/graphics/Sprite.h"

namespace {

// Searches the whole subtree and ignores visibility, since the flat root is itself hidden.
bool moves(const engine::Node& node) {
    if (node.hasActions()) return true;
    for (const engine::Ref<engine::Node>& child : node.children()) {
        if (moves(*child)) return true;
    }
    return false;
}

/// Each shown sprite below `node` as a card lying on the board, in the order drawn.
void addCards(const engine::Node& node, const Affine& toBoard, std::vector<engine::Box>& cards) {
    if (!node.isVisible()) return;
    const Affine transform = toBoard * node.transform();
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node); sprite && sprite->frame().texture) {
        const Size size = sprite->size();
        // Mapping the sprite's corners gives the card its side lengths and turn with all parent
        // transforms included. A 100 wide sprite under a quarter turn has `across` (0, 100): width
        // 100, angle 90 degrees.
        const Vec2 origin = transform.apply(Vec2(0, 0));
        const Vec2 across = transform.apply(Vec2(size.width, 0)) - origin;
        const Vec2 up = transform.apply(Vec2(0, size.height)) - origin;
        const float width = std::hypot(across.x, across.y);
        const float height = std::hypot(up.x, up.y);
        // A sprite scaled to nothing, such as a tail at scale (1, 0), gets no card.
        if (width > 0 && height > 0) {
            engine::Box card;
            const Vec2 centre = origin + (across + up) / 2.0f;
            card.center = {centre.x, centre.y, 0};
            card.size = {width, height, 0};
            card.turn = glm::angleAxis(std::atan2(across.y, across.x), engine::Vec3(0, 0, 1));
            card.picture(engine::Face::Front) = sprite->frame();
            const Color colour = sprite->displayedColor();
            // Alpha is scaled by opacity: 200 at opacity 128 gives about 100.
            card.tint(engine::Face::Front) = colour.withAlpha(colour.a * sprite->opacity() / 255);
            card.tint(engine::Face::Back) = Color::rgb(0, 0, 0, 0);
            cards.push_back(card);
        }
    }
    for (const engine::Ref<engine::Node>& child : node.children()) addCards(*child, transform, cards);
}

}  // namespace

TiltedView::TiltedView(int groups) : m_groupCount(groups) {}

bool TiltedView::init() {
    m_flat = addChild(engine::Node::create());
    // Its sprites are shown through the camera, never as they are.
    m_flat->setVisible(false);
    for (int index = 0; index < m_groupCount; ++index) {
        m_groups.push_back(m_flat->addChild(engine::Node::create()));
        // Later groups get a higher order, so they show in front of earlier ones.
        engine::Perspective* shown = addChild(engine::Perspective::create(), index + 1);
        shown->setPieces(2);
        m_shown.push_back(shown);
    }
    setUpdating(true);
    return true;
}

void TiltedView::setCamera(const engine::Camera& camera) {
    m_camera = camera;
    for (engine::Perspective* shown : m_shown) shown->setCamera(camera);
    refresh();
}

void TiltedView::refresh() {
    for (int index = 0; index < m_groupCount; ++index) {
        std::vector<engine::Box> cards;
        // Starts below the hidden root, because `addCards` would stop at it and collect nothing.
        for (const engine::Ref<engine::Node>& child : m_groups[index]->children()) addCards(*child, Affine{}, cards);
        m_shown[index]->setBoxes(std::move(cards));
    }
}

void TiltedView::update(float /*seconds*/) {
    const bool moving = moves(*m_flat);
    // Once more after the last motion, so that its end shows.
    if (moving || m_moving) refresh();
    m_moving = moving;
}
