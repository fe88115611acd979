#pragma once

#include <string>

#include "engine/animation/NodeBuilder.h"
#include "engine/scene/Node.h"

namespace engine {

/// Builds the nodes of a layout file, which is read only once. They stand at rest until a `Timeline` plays.
/// A missing or damaged file is logged and gives an empty node, never null.
Ref<Node> loadLayout(const std::string& file);
/// The same, laid out for a size.
Ref<Node> loadLayout(const std::string& file, Size size);

/// Gives a node of a layout a new size, and places and sizes all that the layout put below it again.
void layOut(Node& node, Size size);

}  // namespace engine
