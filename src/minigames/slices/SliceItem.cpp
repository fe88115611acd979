/*
 * Makes the pictures of slices: the theme's texture, the mask of each slice type and the lines
 * along sector edges. A SliceItem joins them into one node, while the free functions let other
 * code draw slices in the same way. A slice spans `type` sectors of 60 degrees, starting at its
 * angle.
 */
#include "minigames/slices/SliceItem.h"

#include <array>

#include <fmt/format.h>

#include "core/state/UIGlobalData.h"
#include "engine/graphics/Clipping.h"
#include "engine/graphics/Sprite.h"

namespace minigames::slices {
namespace {

constexpr std::array<const char*, 8> kThemeNames = {"def", "chri", "dark", "qt", "spring", "sum", "hal", "woody"};
constexpr std::array<const char*, 3> kMasks = {"subRes/Slices/slice_mask_one.png", "subRes/Slices/slice_mask_two.png",
                                               "subRes/Slices/slice_mask_three.png"};

const char* themeName() {
    const int theme = game_ui::globalData().getThemeIndex();
    return theme >= 0 && theme < static_cast<int>(kThemeNames.size()) ? kThemeNames[theme] : kThemeNames[0];
}

}  // namespace

std::string sliceTexture() {
    return fmt::format("subRes/Slices/slice_{}.png", themeName());
}

// Types count from 1 to 3, so type 2 takes kMasks[1].
std::string sliceMask(int type) {
    return kMasks[type - 1];
}

// There is one line more than there are sectors: type 2 at angle 60 gets lines at 60, 120 and 180
// degrees.
void addSliceLines(engine::Node& parent, Slice slice, Vec2 middle) {
    const std::string line = fmt::format("subRes/Slices/slice_line_{}.png", themeName());
    for (int edge = 0; edge <= slice.type; ++edge) {
        engine::Sprite* border = parent.addChild(engine::Sprite::create(line), 1);
        border->setPosition(middle);
        border->setRotation(static_cast<float>(slice.angle + 60 * edge));
    }
}

SliceItem::SliceItem(Slice slice, Vec2 pos, engine::Node& parent) : m_slice(slice), m_parent(&parent), m_pos(pos) {
    CreateSp();
}

SliceItem::~SliceItem() {
    if (m_sprite) m_sprite->removeFromParent();
}

// The first call uses the constructor's parent and position. A later one reads parent, position
// and z from the old node, which may have moved since, and must do so before removing it.
void SliceItem::CreateSp() {
    engine::Node* parent = m_parent;
    Vec2 pos = m_pos;
    int z = 10;
    if (m_sprite) {
        parent = m_sprite->parent();
        pos = m_sprite->position();
        z = m_sprite->zOrder();
        m_sprite->removeFromParent();
    }
    const engine::Ref<engine::Node> root = engine::Node::create();
    root->setName("slice");
    root->setSize({kSliceSide, kSliceSide});
    root->setAnchor({0.5f, 0.5f});
    root->setPosition(pos);
    const Vec2 middle{kSliceSide / 2, kSliceSide / 2};

    const engine::Ref<engine::Sprite> mask = engine::Sprite::create(sliceMask(m_slice.type));
    mask->setPosition(middle);
    // Only the mask turns; the texture stays upright, so each slice shows its own part of one
    // whole picture.
    mask->setRotation(static_cast<float>(m_slice.angle));
    engine::ClipStencil* clip = root->addChild(engine::ClipStencil::create(mask));
    clip->setSize({kSliceSide, kSliceSide});
    clip->addChild(engine::Sprite::create(sliceTexture()))->setPosition(middle);
    addSliceLines(*root, m_slice, middle);
    m_sprite = parent ? parent->addChild(root, z) : nullptr;
}

}  // namespace minigames::slices
