#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace drive {

/// The visible nodes at and under `root`, in the order of the tree.
std::vector<engine::Node*> shownNodes(engine::Node& root);
/// Those of the scene, then those of the overlay.
std::vector<engine::Node*> shownNodes();

/// See `Driver::find`.
engine::Node* findShown(std::string_view path);

/// Without its namespace.
std::string className(const engine::Node& node);

/// The names of the node's named ancestors and its own, joined by slashes.
std::string pathOf(const engine::Node& node);

/// One indented line for each shown node.
std::string describeTree();

}  // namespace drive
