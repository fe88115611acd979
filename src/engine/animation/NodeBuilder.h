#pragma once

#include <memory>
#include <string>

#include "engine/blueprint/Blueprint.h"
#include "engine/scene/Node.h"

namespace engine {

/// Ties a node to the plan that it was built from.
struct NodeOrigin {
    const NodePlan& plan() const { return tree->nodes[index]; }

    std::shared_ptr<const TreePlan> tree;
    int index = 0;
    /// How far keyframes have moved the node. They move it by differences, so that the game may move it too.
    Vec2 shift{0, 0};
};

/// Reads a layout or skeleton file, once. One that is missing or damaged is logged and gives null.
std::shared_ptr<const Blueprint> loadBlueprint(const std::string& file);
/// The same for a file that may come from outside, given by an asset's name or an absolute path: one that is missing,
/// cut short or damaged gives the reason, and is tried again when asked for again.
Result<std::shared_ptr<const Blueprint>> readBlueprint(const std::string& file);

/// Builds the nodes of one of a blueprint's trees.
Ref<Node> buildTree(const std::shared_ptr<const Blueprint>& blueprint, const TreePlan& tree);

/// Places and sizes the planned nodes below `node` for the size that it has now.
void placeChildren(Node& node);

/// Sets what a layout means by a node's colour: a text's ink, a panel's ground, anything else's tint.
void paint(Node& node, Color color);

/// Sets a text's words, a button's title or an edit box's placeholder.
void setCaption(Node& node, const std::string& text);

/// Changes the picture of a sprite, an image or a button.
void setPicture(Node& node, const std::string& picture);

}  // namespace engine
