/*
 * Expands XML art into plain SVG text by walking the node tree and joining strings. Parts have to
 * be registered with define before expand meets them. From there forEachChild carries out the
 * control elements, and element decides what the remaining nodes become. A used part leads back
 * into children with a Context one level deeper, which carries the picture's center and the
 * caller's finished slot content. Scopes are nested on the call stack, so variables end with the
 * element that made them.
 */
#include "assetc/art/SvgExpander.h"

#include <algorithm>
#include <set>

#include "assetc/art/Icons.h"
#include "assetc/source/Expression.h"

namespace assetc {
namespace {

constexpr int kDeepestPart = 32;

/// The renderer skips an element that it does not know, which would hide a misspelt part.
bool isSvgTag(const std::string& tag) {
    static const std::set<std::string> kTags = {"circle",         "clipPath", "defs",    "desc",    "ellipse",
                                                "filter",         "g",        "line",    "marker",  "mask",
                                                "linearGradient", "path",     "pattern", "polygon", "polyline",
                                                "radialGradient", "rect",     "stop",    "style",   "svg",
                                                "symbol",         "text",     "title",   "tspan",   "use"};
    // Filter primitives are recognised by pattern: "feBlend" passes, while "feather" does not,
    // because its third letter is lower case. The size test comes first so that tag[2] exists.
    return kTags.contains(tag) || (tag.size() > 2 && tag.starts_with("fe") && std::isupper(tag[2]));
}

// Gives nothing for an absent value, so callers can append the result unconditionally. The leading
// blank separates it from what precedes it.
std::string attributeText(const std::string& name, const Value& value) {
    return value.given() ? fmt::format(" {}=\"{}\"", name, escapeXml(value.text())) : "";
}

/// "a b" is a list and "1,2 3,4" a list of pairs; a range stays as it is.
Value loopList(const Value& words) {
    if (!words.isText() || words.text().find("..") != std::string::npos) return words;
    std::vector<Value> items;
    for (const std::string& word : split(words.text())) {
        std::vector<Value> members;
        for (const std::string& member : split(word, ",")) members.emplace_back(member, words.where());
        items.push_back(members.size() == 1 ? members[0] : Value::list(members, words.where()));
    }
    return Value::list(items, words.where());
}

Value loops(const XmlNode& loop, const Scope& scope) {
    std::vector<Value::Entry> entries;
    for (const auto& [name, words] : loop.attributes.entries()) {
        // A range may use the loop's earlier variables, so it is substituted as the loop runs.
        const bool isRange = words.text().find("..") != std::string::npos;
        entries.push_back({name, isRange ? words : loopList(scope.substitute(words))});
    }
    return Value::map(entries, loop.where);
}

// Fill is white unless the node sets it, and a missing x or y falls back to the picture's center.
// Attributes other than name, size and position are passed on to the outline.
std::string icon(const XmlNode& node, const Scope& scope, Vec2 center) {
    const Value given = scope.substitute(node.attributes);
    std::string attributes = given["fill"].given() ? "" : " fill=\"#fff\"";
    for (const auto& [key, value] : given.entries()) {
        if (!key.is("name") && !key.is("size") && !key.is("x") && !key.is("y")) {
            attributes += attributeText(key.text(), value);
        }
    }
    const double x = given["x"].given() ? toNumber(given["x"]) : center.x;
    const double y = given["y"].given() ? toNumber(given["y"]) : center.y;
    const double size = toNumber(scope.substitute(node.required("size")));
    return iconPath(scope.substitute(node.required("name")), x, y, size, attributes);
}

}  // namespace

// Names that element would treat as SVG or as an icon are refused, so a part cannot change what
// those tags mean. The map stores a pointer to the node, not a copy.
void SvgExpander::define(const XmlNode& part) {
    const std::string& name = part.required("name").text();
    if (isSvgTag(name) || name == "icon") throw Fault(part.where, "a part cannot be called '{}'", name);
    // emplace leaves an existing entry alone, so `earlier` points at the first definition and the
    // message can name its place.
    const auto [earlier, isFirst] = m_parts.emplace(name, &part);
    if (!isFirst) throw Fault(part.where, "'{}' is already defined at {}", name, earlier->second->where.text());
}

// Control elements never reach `visit`; their children do, at whatever depth, in document order.
// Text nodes are visited too. The scope passed along may be a local of this call, so a visitor
// must not keep a reference to it.
void SvgExpander::forEachChild(const XmlNode& parent, const Scope& scope, const Visit& visit) {
    for (const XmlNode& child : parent.children) {
        if (child.tag == "for") {
            scope.repeat(loops(child, scope), [&](const Scope& inner) { forEachChild(child, inner, visit); });
        } else if (child.tag == "let") {
            // The variables go into a scope of their own, so siblings after the `<let>` do not see
            // them.
            Scope inner(&scope);
            inner.let(child.attributes);
            forEachChild(child, inner, visit);
        } else if (child.tag == "if") {
            if (scope.substitute(child.required("test")).truth()) forEachChild(child, scope, visit);
        } else {
            visit(child, scope);
        }
    }
}

std::string SvgExpander::expand(const XmlNode& parent, const Scope& scope, Vec2 center) const {
    return children(parent, scope, {center, {}, 0});
}

std::string SvgExpander::children(const XmlNode& parent, const Scope& scope, const Context& context) const {
    std::string svg;
    forEachChild(parent, scope, [&](const XmlNode& node, const Scope& inner) { svg += element(node, inner, context); });
    return svg;
}

// The order of the tests matters: text has an empty tag, and slot, icon and parts must be handled
// before the check that rejects tags which are not SVG.
std::string SvgExpander::element(const XmlNode& node, const Scope& scope, const Context& context) const {
    // Escaping follows substitution, so a "<" that comes from a variable is written as text and
    // cannot open an element.
    if (node.tag.empty()) return escapeXml(scope.substitute({node.text, node.where}).text());
    // The slot was expanded by usePart already; escaping or expanding it again would spoil its
    // markup.
    if (node.tag == "slot") return context.slot;
    if (node.tag == "icon") return icon(node, scope, context.center);
    if (m_parts.contains(node.tag)) return usePart(*m_parts.at(node.tag), node, scope, context);
    if (!isSvgTag(node.tag)) throw Fault(node.where, "unknown part <{}>", node.tag);

    std::string svg = "<" + node.tag;
    for (const auto& [key, value] : node.attributes.entries()) {
        svg += attributeText(key.text(), scope.substitute(value));
    }
    return fmt::format("{}>{}</{}>", svg, children(node, scope, context), node.tag);
}

// Arguments are worked out in the caller's scope, then set in a new scope for the part's body.
// What the caller wrote inside the element becomes the slot.
std::string SvgExpander::usePart(const XmlNode& part, const XmlNode& use, const Scope& scope,
                                 const Context& context) const {
    // Depth starts at 0, so uses at depths 0 to 32 go ahead and one at 33 faults before the
    // recursion can exhaust the stack.
    if (context.depth > kDeepestPart) throw Fault(use.where, "<{}> uses itself without end", use.tag);
    const Value given = scope.substitute(use.attributes);
    Scope inner(&scope);
    for (const auto& [key, value] : given.entries()) inner.set(key.text(), value);
    for (const auto& [key, fallback] : part.attributes.entries()) {
        // Defaults are substituted in the inner scope, so they can refer to the arguments and to
        // defaults set before them.
        if (!key.is("name") && !given[key.text()].given()) inner.set(key.text(), inner.substitute(fallback));
    }

    std::string transform = given["transform"].text();
    // SVG applies the rightmost transform first. With at="10,20" and transform="rotate(45)" the
    // result is "translate(10,20) rotate(45)", which turns the part about its own origin and then
    // moves it.
    if (given["at"].given()) transform = fmt::format("translate({}) {}", given["at"].text(), transform);
    std::string attributes = attributeText("transform", {transform, use.where});
    // A part that declares opacity as a parameter handles it itself; setting it on the group as
    // well would apply it twice.
    if (!part.attributes["opacity"].given()) attributes += attributeText("opacity", given["opacity"]);
    // The slot is expanded with the caller's scope and context, so a `<slot>` inside it means the
    // caller's own slot. This happens outside the try, so faults in it are not marked as coming
    // from the part.
    const Context inside{context.center, children(use, scope, context), context.depth + 1};
    try {
        const std::string body = children(part, inner, inside);
        return attributes.empty() ? body : fmt::format("<g{}>{}</g>", attributes, body);
    } catch (const Fault& fault) {
        // Nested uses pass the fault on unchanged, so just the outermost use adds its place.
        if (context.depth > 0) throw;
        throw fault.usedAt(use.where);
    }
}

}  // namespace assetc
