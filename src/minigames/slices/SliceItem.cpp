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

SliceItem::SliceItem(Slice slice, Vec2 pos, engine::Node& parent) : m_slice(slice), m_parent(&parent), m_pos(pos) {
    CreateSp();
}

SliceItem::~SliceItem() {
    if (m_sprite) m_sprite->removeFromParent();
}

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

    const engine::Ref<engine::Sprite> mask = engine::Sprite::create(kMasks[m_slice.type - 1]);
    mask->setPosition(middle);
    mask->setRotation(static_cast<float>(m_slice.angle));
    engine::ClipStencil* clip = root->addChild(engine::ClipStencil::create(mask));
    clip->setSize({kSliceSide, kSliceSide});
    clip->addChild(engine::Sprite::create(fmt::format("subRes/Slices/slice_{}.png", themeName())))->setPosition(middle);

    // The two edges, and the borders between the sectors of a wider slice.
    const std::string line = fmt::format("subRes/Slices/slice_line_{}.png", themeName());
    for (int edge = 0; edge <= m_slice.type; ++edge) {
        engine::Sprite* border = root->addChild(engine::Sprite::create(line), 1);
        border->setPosition(middle);
        border->setRotation(static_cast<float>(m_slice.angle + 60 * edge));
    }
    m_sprite = parent ? parent->addChild(root, z) : nullptr;
}

}  // namespace minigames::slices
