/*
 * Builds a box from a block and a figure picked by its kind, both scaled to the side asked for,
 * and tints the block from the skin.
 */
#include "games/box/BoxItem.h"

#include <fmt/core.h>

#include "engine/graphics/Sprite.h"
#include "frame/skin/SkinRows.h"

BoxItem::BoxItem(int kind, float side) : m_kind(kind) {
    setAnchor({0, 0});
    setSize({side, side});
    auto block = engine::Sprite::create("VediRiz_Box.png");
    block->setAnchor({0, 0});
    block->setScale(side / block->size().width);
    m_block = addChild(block, 0);
    auto figure = engine::Sprite::create(fmt::format("VediRiz_figure{}.png", kind));
    figure->setPosition(side / 2, side / 2);
    // Scaled by the block's width, so the figure keeps its proportion to it.
    figure->setScale(side / block->size().width);
    addChild(figure, 1);
    refreshSkin();
}

void BoxItem::refreshSkin() {
    frame::paintAs(*m_block, fmt::format("VediRiz_Box{}", m_kind));
}
