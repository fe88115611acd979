/*
 * Finds and describes nodes of the running stage. Searches start from a flat list of the visible
 * nodes, parents before children and the scene before the overlay; findShown() walks it from the
 * back, so that what comes later in the tree wins. A path is matched from its last step upwards
 * through the ancestors.
 */
#include "drive/driver/NodeSearch.h"

#include <cstdlib>
#include <ranges>

#include <cxxabi.h>
#include <fmt/core.h>

#include "engine/graphics/Label.h"
#include "engine/scene/Stage.h"

namespace drive {
namespace {

using engine::Node;

void collect(Node& node, std::vector<Node*>& found) {
    // A hidden node hides everything below it, even children that are themselves visible.
    if (!node.isVisible()) return;
    found.push_back(&node);
    for (const auto& child : node.children()) collect(*child, found);
}

bool matches(const Node& node, std::string_view step) {
    // Compares text, so "#3" fits tag 3 but "#03" does not.
    if (step.starts_with('#')) return std::to_string(node.tag()) == step.substr(1);
    // Demangling is slow, so the mangled name is asked first.
    const bool mayBeClass = std::string_view(typeid(node).name()).find(step) != step.npos;
    return node.name() == step || (mayBeClass && className(node) == step);
}

/// Whether the node is the path's last step, and ancestors of it are the steps before.
bool endsPath(const Node& node, std::string_view path) {
    // For a single step rfind gives npos, and npos + 1 wraps to 0, so the whole path is matched.
    const std::size_t slash = path.rfind('/');
    if (!matches(node, path.substr(slash + 1))) return false;
    if (slash == path.npos) return true;
    // Tries every ancestor, not just the nearest that fits: for "a/b/c" a "b" with no "a" above it
    // is passed over for one further up.
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (endsPath(*above, path.substr(0, slash))) return true;
    }
    return false;
}

}  // namespace

std::vector<Node*> shownNodes(Node& root) {
    std::vector<Node*> found;
    collect(root, found);
    return found;
}

std::vector<Node*> shownNodes() {
    std::vector<Node*> found;
    if (Node* scene = engine::Stage::get().scene()) collect(*scene, found);
    collect(engine::Stage::get().overlay(), found);
    return found;
}

Node* findShown(std::string_view path) {
    const std::vector<Node*> nodes = shownNodes();
    for (Node* node : nodes | std::views::reverse) {
        if (endsPath(*node, path)) return node;
    }
    return nullptr;
}

std::string className(const Node& node) {
    // The demangled name is allocated with malloc, hence std::free. If demangling fails the name
    // is empty.
    const std::unique_ptr<char, decltype(&std::free)> full(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view name = full ? full.get() : "";
    // Keeps what follows the last colon, or the whole name where there is none.
    return std::string(name.substr(name.rfind(':') + 1));
}

std::string pathOf(const Node& node) {
    // Unnamed nodes add neither a name nor a slash: "a", "" and "b" give "a/b".
    const std::string above = node.parent() ? pathOf(*node.parent()) : "";
    return above + (above.empty() || node.name().empty() ? "" : "/") + node.name();
}

std::string describeTree() {
    std::string text;
    for (const Node* node : shownNodes()) {
        // Indents by the number of ancestors, two spaces for each.
        for (const Node* above = node->parent(); above; above = above->parent()) text += "  ";
        const Rect box = node->worldBounds();
        text += fmt::format("{} ({}) at {:.0f} {:.0f}", node->name(), className(*node), box.center().x, box.center().y);
        if (box.size() != Size()) text += fmt::format(" size {:.0f} {:.0f}", box.width, box.height);
        if (node->tag() >= 0) text += fmt::format(" #{}", node->tag());
        if (const auto* label = dynamic_cast<const engine::Label*>(node)) text += fmt::format(" \"{}\"", label->text());
        text += '\n';
    }
    return text;
}

}  // namespace drive
