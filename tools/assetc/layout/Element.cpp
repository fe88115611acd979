/*
 * Works out a parsed file into a tree of elements. For each node, Expander::apply first lays the
 * used component onto the element itself, then lays the node's own attributes, tables and children
 * over it, so what the user writes wins. Components go through the same method one level deeper,
 * while children keep the level of the text they stand in. Whatever a component made is marked as
 * inherited before its user's entries are read, and that mark decides whether a path changes an
 * existing node or adds a new one.
 */
#include "assetc/layout/Element.h"

#include <algorithm>
#include <set>

#include "assetc/source/SourceFile.h"

namespace assetc {
namespace {

using Names = std::set<std::string, std::less<>>;
using Arguments = std::function<Value(const std::string&)>;

constexpr int kDeepestComponent = 32;

const Names kDirectives = {"use", "for", "if", "let", "params", "slot", "components", "motions", "skins", "outputs"};
const Names kTables = {"play", "props", "animations", "events"};
const Names kCaptions = {"text", "key", "edit"};

/// Giving one attribute of a group drops what a component gave for the others.
const Names kExclusive[] = {
    {"sprite", "image", "button", "panel", "scroll", "pages", "bar", "switch", "edit", "skeleton", "particles"},
    {"text", "key"},
    {"x", "left", "right", "atX"},
    {"y", "top", "bottom", "atY"},
};

const Names kOthers = {"w",        "h",      "anchor",    "tag",       "z",           "visible", "scale", "rotate",
                       "alpha",    "color",  "touch",     "flip",      "blend",       "slice",   "font",  "fontSize",
                       "align",    "valign", "wrap",      "outline",   "pressed",     "clip",    "inner", "percent",
                       "disabled", "skin",   "textColor", "animation", "tintChildren"};

using Attributes = std::map<std::string, Value, std::less<>>;

void collect(Attributes& attributes, const Value& key, const Value& value) {
    const std::string& name = key.text();
    // The pair is split by axis: a `size` of 200 and 50 becomes `w` 200 and `h` 50, and a lone 80
    // serves for both. The parts go in with emplace, so a `w` in the same source wins over `size`,
    // whichever comes first.
    if (name == "size" || name == "at") {
        const auto pair = value.is("fill") ? std::vector{Value("100%", value.where())} : value.items();
        if (pair.size() > 2) throw Fault(key.where(), "'{}' takes one or two values", name);
        if (pair.empty()) return;
        if (pair.front().given()) attributes.emplace(name == "at" ? "atX" : "w", pair.front());
        if (pair.back().given()) attributes.emplace(name == "at" ? "atY" : "h", pair.back());
        return;
    }
    const auto holdsIt = [&](const Names& group) { return group.contains(name); };
    if (!kOthers.contains(name) && std::ranges::none_of(kExclusive, holdsIt)) {
        throw Fault(key.where(), "unknown attribute '{}'", name);
    }
    // A caption without a value is still recorded, because its presence alone can decide the
    // node's kind. Other attributes without a value count as not written.
    if (value.given() || kCaptions.contains(name)) attributes[name] = value;
}

void setAttributes(Element& element, const Attributes& given) {
    // Whole groups are dropped before anything is written, so `left` and `right` given together
    // both stay, while a component's `left` makes way for the user's `x`. Keeping both would place
    // the node in two ways.
    for (const Names& group : kExclusive) {
        const auto isGiven = [&](const auto& entry) { return group.contains(entry.first) && entry.second.given(); };
        if (std::ranges::none_of(given, isGiven)) continue;
        std::erase_if(element.attributes, [&](const auto& entry) { return group.contains(entry.first); });
    }
    for (const auto& [name, value] : given) {
        // A caption without a value fills a gap but does not replace what a component gave.
        if (value.given() || !element.has(name)) element.attributes[name] = value;
    }
}

// An entry replaces the earlier one with the same key and moves to the end of the table. With
// `none` it only removes that one, and without a value it changes nothing.
void mergeTable(std::vector<Element::Item>& items, const Value& given, bool fromComponent) {
    for (const auto& [key, value] : given.entries()) {
        if (!value.given()) continue;
        std::erase_if(items, [&](const Element::Item& item) { return item.key.is(key.text()); });
        if (!value.is("none")) items.push_back({key, value, fromComponent});
    }
}

void markInherited(Element& element) {
    for (Element& child : element.children) {
        child.inherited = true;
        markInherited(child);
    }
}

Element* descend(Element& root, const std::string& path) {
    Element* element = &root;
    for (const std::string& name : split(path, "/")) {
        const auto child = std::ranges::find(element->children, name, &Element::name);
        if (child == element->children.end()) return nullptr;
        element = &*child;
    }
    return element;
}

/// The path as seen from the root, for one that starts at the root or at the slot.
std::string fullPath(Element& root, const std::string& path, const Where& where) {
    if (descend(root, path)) return path;
    if (descend(root, root.slot + "/" + path)) return root.slot + "/" + path;
    throw Fault(where, "there is no node '{}' here", path);
}

auto inheritedChild(Element& parent, const std::string& name) {
    return std::ranges::find_if(parent.children,
                                [&](const Element& each) { return each.inherited && each.name == name; });
}

/// The node that holds, or is to hold, the child that a path such as "/bg/title" names.
Element& holderOf(Element& root, const std::string& path, const std::string& name, const Where& where) {
    // This leaves "/bg" of "/bg/title" and nothing of "/title". The name must be the last part of
    // the path.
    const std::string above = path.substr(0, path.size() - name.size() - 1);
    if (!above.empty()) return *descend(root, fullPath(root, above, where));
    // A component's own child at the root is looked for before the slot, so it can still be
    // changed when new children go elsewhere.
    if (inheritedChild(root, name) != root.children.end()) return root;
    return *descend(root, fullPath(root, root.slot, where));
}

class Expander {
public:
    Expander(const Library& library, const Scope& fileScope) : m_library(library), m_fileScope(fileScope) {}

    /// Adds what `source` says to the element, and returns the parameters of the components that it used. `depth`
    /// counts the components that it lies in. When `source` is a component, `passed` is what its user gave.
    Names apply(Element& element, const Value& source, const Scope& scope, int depth,
                const Arguments& passed = {}) const {
        // What the used component gets for a parameter. If this source is itself a component, its
        // user's value beats its own, unless it declares the name too. So a component that sets
        // `gap` to 5 for an inner one yields to a user's 8, but if `gap` is its own parameter, its
        // 5 stands.
        const auto arguments = [&](const std::string& name) {
            const Value own = scope.substitute(source[name]);
            if (!passed) return own;
            // The scope holds each parameter of this component, set by bindParameters, so the
            // lookup finds one.
            if (isParameter(source, name)) return own.given() ? own : *scope.find(name);
            const Value outer = passed(name);
            return outer.given() ? outer : own;
        };
        const Value use = scope.substitute(source["use"]);
        const Names parameters = use.given() ? applyComponent(element, use, arguments, depth) : Names();

        Attributes attributes;
        for (const auto& [key, value] : source.entries()) {
            const std::string& name = key.text();
            // Parameters, also those of components further in, have already been handed over and
            // are not attributes of this element.
            if (kDirectives.contains(name) || parameters.contains(name)) continue;
            if (name.starts_with('/')) {
                addChildren(element, key, value, scope, depth);
            } else if (kTables.contains(name)) {
                mergeTable(element.tables[name], scope.substitute(value), depth > 0);
            } else {
                collect(attributes, key, scope.substitute(value));
            }
        }
        // Set together after the loop, since setAttributes must see which members of a group were
        // given side by side.
        setAttributes(element, attributes);
        const Value slot = scope.substitute(source["slot"]);
        // Comes after the children, so the slot may be one of them, and they themselves still went
        // by the used component's slot. If that is "body", a slot "list" becomes "body/list",
        // unless the root has a "list" itself.
        if (slot.given()) element.slot = fullPath(element, slot.text(), slot.where());
        return parameters;
    }

private:
    Names applyComponent(Element& element, const Value& use, const Arguments& arguments, int depth) const {
        const Value& component = m_library.component(use);
        const Where& where = use.where();
        if (depth > kDeepestComponent) throw Fault(where, "the component uses itself without end");
        try {
            // The component sees its parameters and the file's scope, but not the loops and
            // variables around the place of use.
            Scope inner(&m_fileScope);
            bindParameters(component, arguments, inner);
            inner.let(component["let"]);
            Names parameters = apply(element, component, inner, depth + 1, arguments);
            for (const Value::Entry& own : component["params"].entries()) parameters.insert(own.key.text());
            markInherited(element);
            return parameters;
        } catch (const Fault& fault) {
            // Faults from deeper levels pass unchanged, so only the outermost use, the one outside
            // any component, is added.
            if (depth > 0) throw;
            throw fault.usedAt(where);
        }
    }

    void addChildren(Element& root, const Value& key, const Value& source, const Scope& outer, int depth) const {
        const bool removes = source.is("none");
        const Value body = removes ? Value() : source;
        outer.repeat(body["for"], [&](const Scope& loop) {
            Scope scope(&loop);
            scope.let(body["let"]);
            if (body["if"].given() && !scope.substitute(body["if"]).truth()) return;

            const std::string path = scope.substitute(key).text();
            const std::string name = path.substr(path.rfind('/') + 1);
            // Looked up anew on each turn, because adding a child can move its siblings in memory.
            Element& holder = holderOf(root, path, name, key.where());
            auto child = inheritedChild(holder, name);
            if (removes) {
                if (child == holder.children.end()) throw Fault(key.where(), "there is no '{}' to remove", name);
                holder.children.erase(child);
                return;
            }
            // A node added by this same source is not inherited, so repeating its name adds a
            // sibling instead of changing the first one.
            if (child == holder.children.end()) {
                child = holder.children.emplace(child);
                child->name = name;
                child->where = key.where();
            }
            apply(*child, body, scope, depth);
        });
    }

    const Library& m_library;
    const Scope& m_fileScope;
};

}  // namespace

Element Element::expand(const Value& file, const Library& library, const Scope& fileScope) {
    Element root;
    root.where = file.where();
    Expander(library, fileScope).apply(root, file, fileScope, 0);
    return root;
}

const Value& Element::operator[](std::string_view attribute) const {
    static const Value kNothing;
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? kNothing : found->second;
}

const std::vector<Element::Item>& Element::items(std::string_view table) const {
    static const std::vector<Item> kNone;
    const auto found = tables.find(table);
    return found == tables.end() ? kNone : found->second;
}

void bindParameters(const Value& definition, const std::function<Value(const std::string&)>& arguments, Scope& scope) {
    if (!definition.isMap()) return;
    // Parameters are set in the order of their declaration, so a default can refer to those before
    // it.
    for (const auto& [name, fallback] : definition["params"].entries()) {
        const Value given = arguments(name.text());
        scope.set(name.text(), given.given() ? given : scope.substitute(fallback));
    }
}

bool isParameter(const Value& definition, const std::string& name) {
    const auto isNamed = [&](const Value::Entry& entry) { return entry.key.is(name); };
    return definition.isMap() && std::ranges::any_of(definition["params"].entries(), isNamed);
}

}  // namespace assetc
