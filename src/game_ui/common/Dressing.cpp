/*
 * Ties captions to text keys that are stored as a property on the nodes themselves. A later walk
 * by applyTexts can thus refresh a whole tree without knowing what set each caption.
 */
#include "game_ui/common/Dressing.h"

#include <fmt/core.h>

#include "core/state/UIGlobalData.h"
#include "engine/animation/NodeBuilder.h"
#include "engine/graphics/Sprite.h"

namespace game_ui {
namespace {

constexpr Color kSoundOnColor = Color::rgb(102, 164, 204);
constexpr Color kSoundOffColor = Color::rgb(116, 116, 116);

void translate(engine::Node& node) {
    const std::string_view key = node.property(engine::kTextKeyProperty);
    // A node without a key keeps the caption it has.
    if (!key.empty()) engine::setCaption(node, localized(key));
}

}  // namespace

void applyTexts(engine::Node& root) {
    root.forEachNode(translate);
}

void setTextKey(engine::Node& node, std::string_view key) {
    node.setProperty(engine::kTextKeyProperty, key);
    engine::setCaption(node, localized(key));
}

void setFixedText(engine::Node& node, const std::string& text) {
    // The key has to go, or the next applyTexts would replace these words with the text of the old
    // key.
    node.setProperty(engine::kTextKeyProperty, {});
    engine::setCaption(node, text);
}

void showSoundButton(engine::Node& menu, bool on, std::string_view folder) {
    setFixedColor(menu.get("sound/bgboard"), on ? kSoundOnColor : kSoundOffColor);
    menu.get<engine::Sprite>("sound/icon").setPicture(fmt::format("{}/pause_sound{}.png", folder, on ? "on" : "off"));
    setTextKey(menu.get("sound/text"), on ? "pause_son" : "pause_soff");
}

}  // namespace game_ui
