/*
 * Turns changes of a cell's tint or a dot's state into short fades and pops on sprites that it
 * does not own. Both show methods remember what they last showed and return early on the same
 * request, so a repeated call restarts nothing. A new animation replaces the one still running, so
 * the latest request wins.
 */
#include "games/connect/view/FlowItem.h"

#include "games/connect/view/Palette.h"
#include "games/connect/view/Skins.h"

namespace flow {
namespace {

namespace act = engine::act;
using engine::Ease;

constexpr float kFadeSeconds = 0.15f;
constexpr float kPopSeconds = 0.25f;
constexpr float kHeldScale = 1.14f;
constexpr float kJoinScale = 1.24f;
constexpr int kCentreOpacity = 175;

// Stops first, or two actions would pull at the same scale or opacity.
void play(engine::Node& node, engine::Action action) {
    node.stopAllActions();
    node.run(std::move(action));
}

// BackOut overshoots its target, which at zero would mean a negative scale, so shrinking away uses
// QuadOut.
engine::Action popTo(float scale) {
    return scale > 0 ? act::scaleTo(kPopSeconds, scale, Ease::BackOut) : act::scaleTo(kFadeSeconds, 0.f, Ease::QuadOut);
}

}  // namespace

// The opacity the sprite arrives with becomes the least that a tint is shown at, so it must be set
// beforehand.
FloorTile::FloorTile(engine::Sprite& sprite) : m_sprite(&sprite), m_opacity(sprite.opacity()) {
    sprite.setOpacity(0);
}

void FloorTile::show(std::optional<Color> color, float delay, Color cell) {
    const int opacity = color ? filledOpacity(*color, cell, m_opacity) : 0;
    // The opacity is compared too, since a new theme may change the cell under an unchanged tint.
    if (color == m_color && opacity == m_shownOpacity) return;
    m_color = color;
    m_shownOpacity = opacity;
    if (!color) {
        play(*m_sprite, act::fadeOut(kFadeSeconds));
        return;
    }
    m_sprite->setColor(*color);
    play(*m_sprite, act::sequence({act::delay(delay), act::fadeTo(kFadeSeconds, opacity)}));
}

FlowItem::FlowItem(Sprites sprites, Color color) : m_sprites(sprites), m_color(color) {
    sprites.rim->setColor(color);
    sprites.dot->setColor(color);
    sprites.centre->setOpacity(kCentreOpacity);
    sprites.centre->setScale(0.f);
    sprites.star->setScale(0.f);
}

void FlowItem::appear(float delay) {
    for (engine::Sprite* sprite : {m_sprites.rim, m_sprites.dot}) {
        sprite->setScale(0.f);
        play(*sprite, act::sequence({act::delay(delay), popTo(1)}));
    }
}

void FlowItem::show(State state) {
    // A new item counts as Free, so showing Free leaves the animation of appear running.
    if (state == m_state) return;
    m_state = state;
    const bool joined = state == State::Joined || state == State::Hinted;
    const engine::Action motion = joined ? act::sequence({act::scaleTo(0.075f, kJoinScale, Ease::QuadOut), popTo(1)})
                                         : popTo(state == State::Held ? kHeldScale : 1);
    play(*m_sprites.rim, motion);
    play(*m_sprites.dot, motion);
    play(*m_sprites.centre, popTo(state == State::Joined ? 1 : 0));
    play(*m_sprites.star, popTo(state == State::Hinted ? 1 : 0));
}

void FlowItem::refreshSkin(std::span<const Color> grounds) {
    const std::optional<Color> rim = rimOf(m_color, grounds);
    m_sprites.rim->setVisible(rim.has_value());
    if (rim) m_sprites.rim->setColor(*rim);
}

}  // namespace flow
