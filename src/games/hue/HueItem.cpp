/*
 * Draws one tile as a body picture stretched to the tile's size and tinted, with a contrasting dot
 * on a fixed one. The init must run before the shake, which turns the body that it creates.
 */
#include "games/hue/HueItem.h"

#include "base/ColorDistance.h"

namespace {

namespace act = engine::act;

constexpr char kBodyPicture[] = "hueBg.png";
constexpr char kDotPicture[] = "hueGuding.png";
constexpr float kShakeSeconds = 0.1f;

}  // namespace

HueItem::HueItem(int tile, Size size, Color color, bool fixed)
    : m_tile(tile), m_size(size), m_color(color), m_fixed(fixed) {}

bool HueItem::init() {
    setSize(m_size);
    setAnchor({0.5f, 0.5f});
    m_body = addChild(engine::Sprite::create(kBodyPicture));
    m_body->setPosition(m_size.width / 2, m_size.height / 2);
    m_body->setScale({m_size.width / m_body->size().width, m_size.height / m_body->size().height});
    m_body->setColor(m_color);
    if (!m_fixed) return true;
    engine::Sprite* dot = addChild(engine::Sprite::create(kDotPicture), 1);
    dot->setPosition(m_size.width / 2, m_size.height / 2);
    // One scale for both directions keeps the dot's proportions: it is a fifth of the tile's
    // height, whatever the width.
    dot->setScale(m_size.height / dot->size().height / 5);
    // Black as a rule, but white on a tile too dark for black to be seen: whichever stands out more.
    const bool dark = colors::contrast(m_color, Color::white()) > colors::contrast(m_color, Color::black());
    dot->setColor(dark ? Color::white() : Color::black());
    dot->setName("fixed");
    return true;
}

void HueItem::runRotateAction() {
    // A second refusal may come in mid-shake, so the old one is stopped and the body set upright.
    // The four turns take 0.4 seconds and end at 0.
    m_body->stopAllActions();
    m_body->setRotation(0);
    m_body->run(act::sequence({act::rotateTo(kShakeSeconds, -10), act::rotateTo(kShakeSeconds, 8),
                               act::rotateTo(kShakeSeconds, -4), act::rotateTo(kShakeSeconds, 0)}));
}
