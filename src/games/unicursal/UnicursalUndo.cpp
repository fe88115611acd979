#include "games/unicursal/UnicursalUndo.h"

#include "core/text/Localization.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/Label.h"
#include "frame/skin/SkinRows.h"

namespace {

namespace act = engine::act;

constexpr float kSlide = 300;
constexpr char kTabRow[] = "unicursal_undo";
constexpr char kTextRow[] = "unicursal_undo_text";

}  // namespace

bool UnicursalUndo::init() {
    setSize(kSize);
    setAnchor({0.5f, 0.5f});
    setName("undo");
    auto tab = frame::skinSprite(kTabRow, Vec2(kSize.width, kSize.height) / 2.0f, kSize);
    tab->setName("tab");
    addChild(tab);
    auto icon = engine::Skeleton::create("animation/yx_back.skel");
    icon->setPosition(70.5f, 65);
    icon->play("static");
    icon->setName("icon");
    addChild(icon, 1);
    auto label = engine::Label::create(game_ui::localized("sokoban_back"), 40);
    label->setBox({230, 100});
    label->setWrapping(false);
    label->setMinFontSize(36);
    label->setPosition(230, 65);
    label->setName("label");
    addChild(label, 1);
    refreshSkin();
    return true;
}

Vec2 UnicursalUndo::visibleCentre() const {
    // The tab reaches beyond the right edge.
    return position() - Vec2(kSize.width / 4, 0);
}

void UnicursalUndo::slideIn() {
    setPositionX(position().x + kSlide);
    run(act::moveBy(0.2f, {-kSlide, 0}, engine::Ease::QuadOut));
}

void UnicursalUndo::slideOut() {
    stopAllActions();
    setScale(1);
    // The tab stands further in than its slide in brings it, so that its word shows whole; going out by its own width
    // takes it wholly beyond the edge that it reaches past.
    run(act::moveBy(0.1f, {kSize.width, 0}));
}

void UnicursalUndo::press() {
    run(act::scaleTo(0.05f, 0.97f));
}

void UnicursalUndo::letGo() {
    stopAllActions();
    setScale(1);
}

void UnicursalUndo::nod() {
    auto* icon = child<engine::Skeleton>("icon");
    if (!icon || !icon->hasAnimation("standby")) return;
    icon->play("standby");
    icon->queue("static");
}

void UnicursalUndo::refreshSkin() {
    if (auto* tab = child<engine::Sprite>("tab")) frame::paintAs(*tab, kTabRow);
    if (auto* label = child<engine::Label>("label")) label->setTextColor(frame::skinColor(kTextRow));
    if (auto* icon = child<engine::Node>("icon")) icon->setColor(frame::skinColor(kTextRow));
}
