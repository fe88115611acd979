/*
 * Compiles a YAML layout or animation into encoded blueprints. The file is parsed and added to a
 * library on top of the shared kit; then there is one output per output variant, holding one tree
 * per skin. For a tree, the elements are expanded, the root is given its placement, the nodes are
 * planned in a flat list, and the Choreographer adds the motion last. blueprintJob wraps this work
 * so that it can run later.
 */
#include "assetc/layout/Blueprints.h"

#include "assetc/layout/NodePlanner.h"
#include "assetc/layout/Variants.h"

namespace assetc {
namespace {

/// Parents before their children.
void addNodes(const Element& element, int parent, std::vector<const Element*>& elements, std::vector<int>& parents) {
    // The index is taken before the recursion grows the list. A root with children A and B, where
    // A holds C, gives the order root, A, C, B and the parents -1, 0, 1, 0. The pointers lead into
    // the element tree, which must stay unchanged while they are used.
    const int index = static_cast<int>(elements.size());
    elements.push_back(&element);
    parents.push_back(parent);
    for (const Element& child : element.children) addNodes(child, index, elements, parents);
}

/// The root lies at the origin, and a layout's is a screen unless it says otherwise.
void placeRoot(Element& root, TreeKind kind) {
    const auto fallback = [&](const char* name, const char* value) {
        // try_emplace adds the value just when the attribute is missing, so what the file says
        // wins.
        root.attributes.try_emplace(name, value, root.where);
    };
    for (const char* name : {"x", "left", "right", "y", "top", "bottom"}) root.attributes.erase(name);
    for (const char* name : {"atX", "atY", "anchor"}) fallback(name, "0");
    if (kind == TreeKind::Skeleton) return;
    for (const auto& [side, screen] : {std::pair("w", "1080"), std::pair("h", "1920")}) {
        // The root has no parent to take a percentage of, so "100%" is removed and the screen size
        // takes its place.
        if (root[side].is("100%")) root.attributes.erase(side);
        fallback(side, screen);
    }
}

engine::TreePlan planTree(const Value& file, TreeKind kind, const Resources& resources, const Library& library,
                          const Scope& scope) {
    Element root = Element::expand(file, library, scope);
    // Has to come before planNode, which reads the attributes that are changed here.
    placeRoot(root, kind);
    std::vector<const Element*> elements;
    std::vector<int> parents;
    addNodes(root, -1, elements, parents);

    engine::TreePlan tree;
    // Relies on compile having set "skin" in this scope.
    tree.name = scope.find("skin")->text();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        engine::NodePlan& node = tree.nodes.emplace_back(planNode(*elements[i], resources, scope.find("lang")->text()));
        node.parent = parents[i];
    }
    // Runs after the nodes are complete, because resting values are read from them. Node indices
    // in the tracks match positions in `elements`.
    Choreographer(tree, kind, resources, library, scope).run(elements);
    return tree;
}

/// The file's own skins, or else those of the component that it is.
Value skinsOf(const Value& file, const Library& library) {
    // A component name with a '$' depends on variables that have no value yet, so its skins cannot
    // be looked up here.
    const bool inherits =
        !file["skins"].given() && file["use"].given() && file["use"].text().find('$') == std::string::npos;
    return inherits ? library.component(file["use"])["skins"] : file["skins"];
}

std::vector<Output> compile(const SourceFile& source, TreeKind kind, const Resources& resources) {
    const Value file = Value::parseYaml(source);
    Library library(&resources.kit);
    library.add(file);
    Scope defaults(&resources.globals);
    // The first language serves as the default, so planTree finds a "lang" when the outputs name
    // none.
    defaults.set("lang", {std::string(kLanguages.front()), source.where});

    const Value skins = skinsOf(file, library);
    std::vector<Output> outputs;
    const std::string ownName = kind == TreeKind::Layout ? source.stem + ".csb" : "animation/" + source.stem + ".skel";
    forEachVariant(file["outputs"], ownName, defaults, [&](const std::string& output, const Scope& outputScope) {
        engine::Blueprint blueprint;
        forEachVariant(skins, "default", outputScope, [&](const std::string& skin, Scope& scope) {
            // Set before the file's variables, so that `let` can depend on the skin.
            scope.set("skin", {skin, skins.where()});
            scope.let(file["let"]);
            blueprint.trees.push_back(planTree(file, kind, resources, library, scope));
        });
        outputs.push_back({output, blueprint.encode()});
    });
    return outputs;
}

}  // namespace

Job blueprintJob(const SourceFile& source, TreeKind kind, const Resources& resources) {
    // The fingerprint joins the shared resources with this file's text, so a change to either
    // alters it. The lambda copies the source but holds a reference to `resources`, which must
    // outlive the job.
    return {*source.where.file, source.where, Fingerprint(resources.fingerprint).add(source.text),
            [source, kind, &resources] { return compile(source, kind, resources); }};
}

}  // namespace assetc
