#include "frame/hud/UndoTab.h"

#include <utility>

#include "core/text/Localization.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/Label.h"
#include "frame/skin/SkinRows.h"

namespace frame {
namespace {

namespace act = engine::act;

/// How far the tab slides in.
constexpr float kSlide = 300;
/// The arrow and the word stand this high on the tab.
constexpr float kLineY = 65;
constexpr char kNodTimer[] = "nod";

}  // namespace

bool UndoTab::init() {
    setSize(kSize);
    setAnchor({0.5f, 0.5f});
    setName("undo");
    auto tab = skinSprite(m_look.tabRow, Vec2(kSize.width, kSize.height) / 2.0f, kSize);
    tab->setName("tab");
    addChild(tab);
    auto icon = engine::Skeleton::create("animation/yx_back.skel");
    icon->setPosition(m_look.arrowX, kLineY);
    icon->play("static");
    icon->setName("icon");
    addChild(icon, 1);
    auto label = engine::Label::create(game_ui::localized("sokoban_back"), m_look.wordSize);
    label->setBox({m_look.wordWidth, 100});
    label->setWrapping(false);
    label->setMinFontSize(36);
    label->setPosition(m_look.wordX, kLineY);
    label->setName("label");
    addChild(label, 1);
    refreshSkin();
    return true;
}

void UndoTab::slideIn(float screenWidth, float height) {
    setPosition(screenWidth + kBeyondEdge - kSize.width / 2 + kSlide, height);
    run(act::moveBy(0.2f, {-kSlide, 0}, m_look.easesIn ? engine::Ease::QuadOut : engine::Ease::Linear));
}

void UndoTab::slideOut() {
    cancel(kNodTimer);
    letGo();
    // The tab stands further in than its slide in brings it, so that its word shows whole; going out by its own width
    // takes it wholly past the edge that it reaches beyond.
    run(act::moveBy(0.1f, {kSize.width, 0}));
}

Vec2 UndoTab::visibleCentre() const {
    return position() - Vec2(kSize.width / 4, 0);
}

void UndoTab::press() {
    m_pressed = true;
    run(act::scaleTo(0.05f, 0.97f));
}

void UndoTab::letGo() {
    m_pressed = false;
    stopAllActions();
    setScale(1);
}

void UndoTab::nod() {
    auto* icon = child<engine::Skeleton>("icon");
    if (!icon || !icon->hasAnimation("standby")) return;
    icon->play("standby");
    icon->queue("static");
}

void UndoTab::nodEvery(float seconds) {
    nod();
    every(seconds, kNodTimer, [this] {
        if (std::exchange(m_touched, false)) nod();
    });
}

void UndoTab::refreshSkin() {
    if (auto* tab = child<engine::Sprite>("tab")) paintAs(*tab, m_look.tabRow);
    if (auto* label = child<engine::Label>("label")) label->setTextColor(skinColor(m_look.textRow));
    if (auto* icon = child<engine::Node>("icon")) icon->setColor(skinColor(m_look.textRow));
}

}  // namespace frame
