/*
 * Builds node trees from layout files and fits them to a size.
 */
#include "engine/layout/Layout.h"

namespace engine {

Ref<Node> loadLayout(const std::string& file) {
    const auto blueprint = loadBlueprint(file);
    return blueprint ? buildTree(blueprint, blueprint->trees.front()) : Node::create();
}

Ref<Node> loadLayout(const std::string& file, Size size) {
    Ref<Node> root = loadLayout(file);
    if (root->size() != size) layOut(*root, size);
    return root;
}

void layOut(Node& node, Size size) {
    // `placeChildren` gets only the node, so the new size must be set first.
    node.setSize(size);
    placeChildren(node);
}

}  // namespace engine
