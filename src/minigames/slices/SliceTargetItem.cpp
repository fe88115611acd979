/*
 * Runs one round target that collects slices and reports taps on itself by index. m_placed is the
 * state behind the picture: placing, loading and resetting change it and then call redraw, which
 * rebuilds the masks and lines from it. The counts and the burst are effects on top and do not
 * touch m_placed. setThemeSkin ends the constructor, since it dresses nodes that must exist by
 * then, and it can run again when the theme changes.
 */
#include "minigames/slices/SliceTargetItem.h"

#include <fmt/format.h>

#include "core/state/UIGlobalData.h"
#include "engine/graphics/Clipping.h"
#include "engine/scene/Action.h"
#include "minigames/base/HubState.h"

namespace minigames::slices {
namespace {

namespace act = engine::act;

struct TargetLook {
    const char* background;
    Color text;
    Color rim;
};
constexpr std::array<TargetLook, 8> kLooks{{
    {"def", Color::rgb(208, 255, 133), Color::rgb(205, 195, 170)},
    {"chri", Color::rgb(255, 255, 255), Color::rgb(82, 133, 176)},
    {"def", Color::rgb(0, 192, 209), Color::rgb(97, 97, 97)},
    {"def", Color::rgb(255, 104, 91), Color::rgb(205, 195, 170)},
    {"def", Color::rgb(242, 241, 196), Color::rgb(158, 226, 195)},
    {"def", Color::rgb(255, 104, 91), Color::rgb(168, 220, 241)},
    {"hal", Color::rgb(253, 245, 83), Color::rgb(73, 55, 109)},
    {"woody", Color::rgb(255, 196, 95), Color::rgb(119, 74, 42)},
}};
/// The burst of each theme.
constexpr std::array<int, 8> kBursts = {1, 5, 7, 3, 8, 2, 6, 4};
/// Where each sector's count shows, from the middle of the target.
constexpr std::array<Vec2, 6> kLabelOffsets = {{{35, 70}, {70, 0}, {35, -70}, {-35, -70}, {-70, 0}, {-35, 70}}};
constexpr char kCountFont[] = "subPlist/LFAXDI.TTF";
/// The counts are in pale theme colours that float over the paper and the burst, so each is ringed in its own colour
/// deepened by this, at this share of its size.
constexpr Color kCountRim = Color::rgb(56, 56, 56);
constexpr float kCountRimShare = 0.1f;

// The ring grows with the font: 6.5 wide for a count of size 65, 10 for one of size 100.
void ringCount(engine::Label& label, Color text) {
    label.setTextColor(text);
    label.setOutline(text * kCountRim, kCountRimShare * label.fontSize());
}

}  // namespace

SliceTargetItem::SliceTargetItem(int index, Vec2 pos, engine::Node& parent, std::function<void(int)> tapped)
    : m_index(index), m_pos(pos), m_tapped(std::move(tapped)) {
    m_layout = parent.addChild(engine::Node::create(), 2);
    m_layout->setName(fmt::format("target{}", index));
    m_layout->setSize({kSliceSide, kSliceSide});
    m_layout->setAnchor({0.5f, 0.5f});
    m_layout->setPosition(pos);
    const Vec2 middle{kSliceSide / 2, kSliceSide / 2};
    m_circleSprite = m_layout->addChild(engine::Sprite::create("subRes/Slices/slice_circle.png"), -2);
    m_circleSprite->setPosition(middle);
    m_circleSprite->setScale(1.08f);
    m_bgSprite = m_layout->addChild(engine::Sprite::create("subRes/Slices/slice_target_bg_def.png"), 0);
    m_bgSprite->setPosition(middle);
    // The stencil starts out empty; redraw fills it through m_masks, so one texture sprite shows
    // through the masks of all placed slices.
    const engine::Ref<engine::Node> masks = engine::Node::create();
    m_masks = masks.get();
    engine::ClipStencil* fill = m_layout->addChild(engine::ClipStencil::create(masks), 10);
    fill->setName("slices");
    m_texture = fill->addChild(engine::Sprite::create());
    m_texture->setPosition(middle);
    m_lines = m_layout->addChild(engine::Node::create(), 11);

    // The counts are children of the target's parent, so they keep their size when a press shrinks
    // the target, and they are placed from `pos` and not from the target's middle.
    for (int sector = 0; sector < 6; ++sector) {
        m_addLabels[sector] = parent.addChild(engine::Label::create("+1", 65, kCountFont), 10);
        m_addLabels[sector]->setPosition(pos + kLabelOffsets[sector]);
        m_addLabels[sector]->setVisible(false);
    }
    m_totalLabel = parent.addChild(engine::Label::create("+6", 100, kCountFont), 10);
    m_totalLabel->setPosition(pos);
    m_totalLabel->setVisible(false);

    // A tap counts when the finger goes down and lifts inside the target. The scale is restored
    // before the checks, so a target that ignores the tap, or a finger lifted outside, still
    // leaves it at full size.
    m_layout->listenForTouches({
        .began =
            [this](const engine::Touch& touch) {
                if (!m_layout->containsWorldPoint(touch.position)) return false;
                m_layout->stopAllActions();
                m_layout->run(act::scaleTo(0.05f, 0.97f));
                return true;
            },
        .ended =
            [this](const engine::Touch& touch) {
                m_layout->stopAllActions();
                m_layout->setScale(1);
                if (!m_layout->containsWorldPoint(touch.position)) return;
                if (!hub().m_canClick || m_helpState == kHelpIgnored) return;
                m_tapped(m_index);
            },
        .cancelled =
            [this](const engine::Touch&) {
                m_layout->stopAllActions();
                m_layout->setScale(1);
            },
        .swallows = true,
        .covers = [this](Vec2 point) { return m_layout->containsWorldPoint(point); },
    });
    setThemeSkin();
}

SliceTargetItem::~SliceTargetItem() = default;

// Only the slice's type and angle are kept. Deleting the item takes its own node off the scene,
// and redraw then shows the same slice as part of the target.
void SliceTargetItem::ChangeFillItemParent(std::unique_ptr<SliceItem> slice) {
    m_placed.push_back(slice->slice());
    slice.reset();
    redraw();
}

// Starts from nothing each time, so it also picks up a new theme's texture and lines. With nothing
// placed the texture is hidden outright.
void SliceTargetItem::redraw() {
    m_masks->removeAllChildren();
    m_lines->removeAllChildren();
    const Vec2 middle{kSliceSide / 2, kSliceSide / 2};
    for (const Slice& slice : m_placed) {
        engine::Sprite* mask = m_masks->addChild(engine::Sprite::create(sliceMask(slice.type)));
        mask->setPosition(middle);
        mask->setRotation(static_cast<float>(slice.angle));
        addSliceLines(*m_lines, slice, middle);
    }
    m_texture->setPicture(sliceTexture());
    m_texture->setVisible(!m_placed.empty());
}

// Bit n of `sectors` stands for sector n: 5, binary 101, shows the counts of sectors 0 and 2.
// Position and opacity are set anew each time because moveBy is relative, and a label caught in
// mid-flight would otherwise start too high and half faded.
void SliceTargetItem::showAdded(unsigned sectors) {
    for (int sector = 0; sector < 6; ++sector) {
        if (!(sectors >> sector & 1)) continue;
        engine::Label* label = m_addLabels[sector];
        label->stopAllActions();
        label->setPosition(m_pos + kLabelOffsets[sector]);
        label->setVisible(true);
        label->setOpacity(255);
        label->run(act::together({act::fadeOut(0.8f), act::sequence({act::moveBy(0.4f, {0, 100}, engine::Ease::QuadOut),
                                                                     act::delay(0.4f), act::hide()})}));
    }
}

// The target is emptied in any case; a count of zero or less just skips the effects. The total
// waits 0.3 seconds, grows to size / 2.8 (a size of 1.4 gives half scale) and has faded out 0.3 +
// 0.2 + 0.7 = 1.2 seconds after the call.
void SliceTargetItem::Boom(int count, float size) {
    ResetTarget();
    if (count <= 0) return;
    if (m_boomAnim) {
        m_boomAnim->setVisible(true);
        m_boomAnim->play("animation");
    }
    engine::Label* label = m_totalLabel;
    label->stopAllActions();
    label->setVisible(false);
    label->setText(fmt::format("+{}", count));
    label->run(act::sequence({act::delay(0.3f), act::call([label] {
                                  label->setVisible(true);
                                  label->setScale(0);
                                  label->setOpacity(255);
                              }),
                              act::together({act::sequence({act::delay(0.2f), act::fadeOut(0.7f), act::hide()}),
                                             act::scaleTo(0.4f, size / 2.8f, engine::Ease::BackOut)})}));
}

void SliceTargetItem::ResetTarget() {
    m_placed.clear();
    redraw();
}

// Brings back filled sectors as slices of type 1, whatever shapes they were placed in: 36, binary
// 100100, gives slices at 120 and 300 degrees. They are added to what is already placed; nothing
// is cleared first.
void SliceTargetItem::LoadSlice(unsigned sectors) {
    for (int sector = 0; sector < 6; ++sector) {
        if (sectors >> sector & 1) m_placed.push_back({1, 60 * sector});
    }
    redraw();
}

// The ring is made on the first call and then reused. Its last run left it hidden, faded and at
// scale 1.3, so each of these is reset before the next.
void SliceTargetItem::ClickAction() {
    if (!m_clickSprite) {
        m_clickSprite = m_layout->addChild(engine::Sprite::create("subRes/Slices/slice_click.png"), -1);
        m_clickSprite->setPosition(kSliceSide / 2, kSliceSide / 2);
    }
    m_clickSprite->stopAllActions();
    m_clickSprite->setVisible(true);
    m_clickSprite->setScale(1);
    m_clickSprite->setOpacity(255);
    m_clickSprite->run(act::sequence({act::together({act::fadeOut(0.2f), act::scaleTo(0.2f, 1.3f)}), act::hide()}));
}

// A theme index outside kLooks keeps the present look, but the slices are still redrawn, with the
// default texture. If that happens on the first call there is no burst, which is why Boom checks
// m_boomAnim.
void SliceTargetItem::setThemeSkin() {
    const int theme = game_ui::globalData().getThemeIndex();
    if (theme >= 0 && theme < static_cast<int>(kLooks.size())) {
        const TargetLook& look = kLooks[theme];
        m_bgSprite->setPicture(fmt::format("subRes/Slices/slice_target_bg_{}.png", look.background));
        m_circleSprite->setColor(look.rim);
        for (engine::Label* label : m_addLabels) ringCount(*label, look.text);
        ringCount(*m_totalLabel, look.text);
        if (m_boomAnim) m_boomAnim->removeFromParent();
        m_boomAnim = m_layout->addChild(
            engine::Skeleton::create(fmt::format("subPlist/Slices/Slice_boom/Slices_boom_{}.skel", kBursts[theme])),
            10);
        m_boomAnim->setName("boom");
        m_boomAnim->setPosition(kSliceSide / 2, kSliceSide / 2);
        m_boomAnim->setVisible(false);
        // The callback holds this skeleton itself and not the member, which points to another one
        // after the next theme change.
        engine::Skeleton* boom = m_boomAnim;
        m_boomAnim->onComplete([boom](const std::string&) { boom->setVisible(false); });
    }
    redraw();
}

}  // namespace minigames::slices
