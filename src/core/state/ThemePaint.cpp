/*
 * Derives the look of a node from properties stored on the node itself, so the look can be worked
 * out again after each change of theme. The setters write or clear a property and then paint that
 * one node, and applyTheme later walks a whole tree with the same two helpers.
 */
#include "core/state/ThemePaint.h"

#include <charconv>
#include <string>

#include "core/state/UIGlobalData.h"
#include "engine/animation/NodeBuilder.h"
#include "engine/blueprint/Blueprint.h"
#include "engine/graphics/Sprite.h"

namespace game_ui {
namespace {

constexpr char kWoodProperty[] = "wood";
constexpr char kWoodHidesProperty[] = "woodHides";
constexpr char kWoodNode[] = "wood";

void paintByTheme(engine::Node& node) {
    const std::string_view text = node.property(engine::kThemeProperty);
    if (text.empty()) return;
    // Text that is not a number leaves the id at 0, so such a node is painted with theme colour 0.
    int id = 0;
    std::from_chars(text.data(), text.data() + text.size(), id);
    engine::paint(node, Themes::getThemeColor(id).withAlpha(Themes::getThemeColor_a(id)));
}

void dressInWood(engine::Node& node, bool wood) {
    if (!node.property(kWoodHidesProperty).empty()) node.setVisible(!wood);

    const std::string picture(node.property(kWoodProperty));
    if (picture.empty()) return;
    // The old cover goes first, so repeated passes never stack covers and leaving the wood theme
    // takes the cover away.
    node.removeChild(kWoodNode);
    if (!wood) return;
    engine::Sprite* cover = node.addChild(engine::Sprite::create(picture));
    cover->setName(kWoodNode);
    cover->setPosition(node.size().center());
    // A node without a size leaves the cover at the picture's own size.
    if (node.size() != Size{}) cover->setSize(node.size());
}

}  // namespace

void applyTheme(engine::Node& root, bool holiday) {
    const bool wood = globalData().theme() == Theme::Wood;
    root.forEachNode([&](engine::Node& node) {
        if (node.name() == "board_top") globalData().setTitleSkin(&node, holiday);
    });
    root.forEachNode([&](engine::Node& node) {
        paintByTheme(node);
        dressInWood(node, wood);
    });
}

void setThemeColor(engine::Node& node, ThemeColor color) {
    node.setProperty(engine::kThemeProperty, std::to_string(static_cast<int>(color)));
    paintByTheme(node);
}

void setFixedColor(engine::Node& node, Color color) {
    // With the property empty, paintByTheme returns early and later theme passes leave this colour
    // alone.
    node.setProperty(engine::kThemeProperty, {});
    engine::paint(node, color);
}

void setWoodCover(engine::Node& node, std::string_view picture) {
    node.setProperty(kWoodProperty, picture);
    dressInWood(node, globalData().theme() == Theme::Wood);
}

}  // namespace game_ui
