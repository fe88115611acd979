/*
 * Turns one worked-out element into the plan of a node. Planner::run reads the kind first, because
 * its pictures give the natural size and because the kind decides whether touches and captions are
 * allowed. The look comes next and sets the anchor, from which `place` works out the position and
 * the side on each axis. The first attribute that does not fit ends the work with a fault. The
 * finished plan is moved out, so a Planner serves for one run.
 */
#include "assetc/layout/NodePlanner.h"

#include <algorithm>

#include "assetc/source/Expression.h"

namespace assetc {
namespace {

using engine::NodePlan;
using Kind = NodePlan::Kind;

constexpr float kDefaultFontSize = 44;
constexpr Amount kWhole{100, 0};

/// The attribute that makes each kind. A button with a title has `text` too, so texts come last.
constexpr std::pair<std::string_view, Kind> kKinds[] = {
    {"sprite", Kind::Sprite},     {"image", Kind::Image},         {"button", Kind::Button},
    {"panel", Kind::Panel},       {"scroll", Kind::Scroll},       {"pages", Kind::Pages},
    {"bar", Kind::Bar},           {"switch", Kind::Switch},       {"edit", Kind::Edit},
    {"skeleton", Kind::Skeleton}, {"particles", Kind::Particles}, {"text", Kind::Text},
    {"key", Kind::Text},
};

/// The attributes that place a node along one axis.
struct Axis {
    // Picks this axis in the anchor and in the natural size.
    int index;
    std::string_view side, fromMiddle, exact, lowGap, highGap;
};
constexpr Axis kAcross{0, "w", "x", "atX", "left", "right"};
constexpr Axis kUp{1, "h", "y", "atY", "bottom", "top"};

// An amount of 50 percent and 10 becomes the fraction 0.5 and the offset 10.
engine::Length toLength(Amount amount) {
    return {static_cast<float>(amount.percent / 100), static_cast<float>(amount.offset)};
}

/// Which of `words` the value is.
int choice(const Value& value, std::initializer_list<std::string_view> words) {
    const auto found = std::ranges::find(words, value.text());
    if (found == words.end()) throw Fault(value.where(), "'{}' is not allowed here", value.text());
    return static_cast<int>(found - words.begin());
}

class Planner {
public:
    Planner(const Element& element, const Resources& resources, std::string_view language)
        : m_element(element), m_resources(resources), m_language(language) {}

    NodePlan run() {
        readKind();
        readLook();
        readCaption();
        std::tie(m_plan.x, m_plan.width) = place(kAcross);
        std::tie(m_plan.y, m_plan.height) = place(kUp);
        for (const auto& item : m_element.items("props")) {
            m_plan.properties.emplace_back(item.key.text(), item.value.text());
        }
        return std::move(m_plan);
    }

private:
    void readKind() {
        m_plan.name = m_element.name;
        // The first match in the table's order decides, and by presence alone, so a `text` without
        // a value still makes a text node. An element with none of these keeps the plan's default
        // kind.
        const auto kind = std::ranges::find_if(kKinds, [&](const auto& each) { return m_element.has(each.first); });
        if (kind == std::end(kKinds)) return;
        m_plan.kind = kind->second;
        const Value& value = m_element[kind->first];
        switch (m_plan.kind) {
            case Kind::Button: readPictures({value, m_element["pressed"], m_element["disabled"]}); break;
            case Kind::Sprite:
            case Kind::Image:
            case Kind::Bar:
            case Kind::Switch: readPictures(value.items()); break;
            case Kind::Scroll: readScroll(value); break;
            case Kind::Skeleton:
            case Kind::Particles: m_plan.sources[0] = value.text(); break;
            default: break;
        }
    }

    void readPictures(const std::vector<Value>& names) {
        if (names.size() > m_plan.sources.size()) throw Fault(m_element.where, "too many pictures");
        for (std::size_t i = 0; i < names.size(); ++i) {
            // A missing name keeps its index, so a button without a pressed picture still has the
            // disabled one at 2.
            if (!names[i].truth()) continue;
            const Drawing& drawing = m_resources.art.find(names[i]);
            m_plan.sources[i] = names[i].text();
            // Only the first picture gives the natural size and the slice.
            if (i > 0) continue;
            m_naturalSize = drawing.size.corner();
            m_plan.sliced = drawing.slice.has_value();
            m_plan.slice = drawing.slice.value_or(m_plan.slice);
        }
        const auto borders = m_element["slice"].items();
        if (borders.empty()) return;
        m_plan.sliced = true;
        // The element's borders override the drawing's and are reused in turn when there are too
        // few: 10 and 20 become 10, 20, 10, 20 and so on.
        for (std::size_t i = 0; i < m_plan.slice.size(); ++i) m_plan.slice[i] = toNumber(borders[i % borders.size()]);
    }

    void readScroll(const Value& direction) {
        m_plan.horizontal = choice(direction, {"vertical", "horizontal"}) == 1;
        const auto inner = m_element["inner"].items();
        m_plan.innerWidth = toLength(inner.empty() ? kWhole : toAmount(inner.front()));
        m_plan.innerHeight = toLength(inner.empty() ? kWhole : toAmount(inner.back()));
    }

    void readLook() {
        m_plan.tag = number("tag", -1);
        m_plan.z = number("z", 0);
        m_plan.anchor = pair("anchor", 0.5f);
        m_plan.scale = pair("scale", 1);
        m_plan.rotation = number("rotate", 0);
        m_plan.alpha = number("alpha", 1);
        // Checked before the color's opacity is multiplied in, so the limits apply to the number
        // as written.
        if (m_plan.alpha < 0 || m_plan.alpha > 1) throw Fault(m_element["alpha"].where(), "alpha runs from 0 to 1");
        m_plan.percent = number("percent", 100);
        m_plan.visible = !m_element.has("visible") || m_element["visible"].truth();
        m_plan.tintsChildren = m_element["tintChildren"].truth();
        m_plan.takesTouches = m_element["touch"].truth();
        if (m_plan.takesTouches && (m_plan.kind == Kind::Sprite || m_plan.kind == Kind::Text)) {
            throw Fault(m_element["touch"].where(), "sprites and texts take no touches; use an image or a button");
        }
        m_plan.clips = m_element["clip"].truth();
        // The empty word comes first, so the attribute may be left out and then counts as 0.
        m_plan.additive = choice(m_element["blend"], {"", "add"}) == 1;
        // The index doubles as two bits: "y" is 2, and "xy" is 3, which sets both flips.
        const int flip = choice(m_element["flip"], {"", "x", "y", "xy"});
        m_plan.flipX = flip & 1;
        m_plan.flipY = flip & 2;
        m_plan.skin = m_element["skin"].text();
        m_plan.animation = m_element["animation"].text();

        const Value& color = m_element.has("color") ? m_element["color"] : m_element["panel"];
        m_plan.filled = color.truth();
        if (!color.truth()) return;
        const ColorChoice chosen = m_resources.themes.choose(color);
        // The color's opacity moves into the node's alpha and the color itself becomes opaque, or
        // it would count twice. An alpha of 0.5 with a color alpha of 128 gives about 0.25.
        m_plan.color = chosen.color.withAlpha(255);
        m_plan.alpha *= chosen.color.a / 255.f;
        if (chosen.themeId) m_plan.properties.emplace_back(engine::kThemeProperty, std::to_string(*chosen.themeId));
    }

    void readCaption() {
        if (m_plan.kind != Kind::Text && m_plan.kind != Kind::Button && m_plan.kind != Kind::Edit) {
            const bool hasWords = m_element["text"].given() || m_element["key"].given();
            if (hasWords) throw Fault(m_element.where, "this kind of node shows no text; give it a child that does");
            return;
        }
        m_plan.text = m_element[m_plan.kind == Kind::Edit ? "edit" : "text"].text();
        if (const Value& key = m_element["key"]; key.given()) {
            // A key wins over `text`. The plan holds the words in its own language, and the
            // property keeps the key beside them.
            m_plan.text = m_resources.texts.find(key, m_language);
            m_plan.properties.emplace_back(engine::kTextKeyProperty, key.text());
        }
        const Value& font = m_element["font"];
        // With `system` the plan's font is left as it was, while an absent font means the default
        // one.
        if (!font.is("system")) m_plan.font = font.given() ? font.text() : m_resources.defaultFont;
        m_plan.fontSize = number("fontSize", kDefaultFontSize);
        m_plan.wraps = !m_element.has("wrap") || m_element["wrap"].truth();
        // The indices 0, 1 and 2 become 0, 0.5 and 1.
        if (m_element.has("align")) m_plan.alignment.x = choice(m_element["align"], {"left", "center", "right"}) / 2.f;
        if (m_element.has("valign"))
            m_plan.alignment.y = choice(m_element["valign"], {"bottom", "center", "top"}) / 2.f;
        if (m_element.has("textColor")) m_plan.titleColor = m_resources.themes.choose(m_element["textColor"]).color;
        if (const auto outline = m_element["outline"].items(); !outline.empty()) {
            m_plan.outlineColor = m_resources.themes.choose(outline.front()).color;
            m_plan.outlineWidth = toNumber(outline.back());
        }
    }

    /// The position and the side along one axis.
    std::pair<engine::Length, engine::Length> place(const Axis& axis) {
        const bool low = m_element.has(axis.lowGap);
        const bool high = m_element.has(axis.highGap);
        // The two gaps count as one way together, so `left` with `right` passes, but either of
        // them with `x` is a fault.
        if ((low || high) + m_element.has(axis.fromMiddle) + m_element.has(axis.exact) > 1) {
            throw Fault(m_element.where, "'{}' is placed in two ways along {}", m_element.name, axis.fromMiddle);
        }
        const bool sized = (low && high) || m_element.has(axis.side);
        // A size along one axis is enough to mark the whole node as sized.
        m_plan.sized = m_plan.sized || sized;
        Amount side = sized ? amount(axis.side) : Amount{0, m_naturalSize[axis.index]};
        // Gaps of 10 and 20 leave a side of 100 percent less 30, whatever `w` or `h` says.
        if (low && high) side = kWhole - amount(axis.lowGap) - amount(axis.highGap);

        // How long a free text is cannot be known here, so it hangs from the edge that it is measured from.
        float& anchor = m_plan.anchor[axis.index];
        // `anchor` refers into the plan, so this changes the node's own anchor as well.
        if (m_plan.kind == Kind::Text && !sized && (low || high)) anchor = low ? 0 : 1;

        // What fills its parent covers it, whatever its anchor.
        const bool fills = side.percent == kWhole.percent && side.offset == 0;
        // A full-size node with anchor 0 belongs at 0; the usual 50 percent would push half of it
        // out of its parent.
        Amount position = kWhole * (fills ? anchor : 0.5) + amount(axis.fromMiddle);
        if (m_element.has(axis.exact)) position = amount(axis.exact);
        // The anchor point lies `1 - anchor` of the side before the high edge. A gap of 20, a side
        // of 100 and an anchor of 0.5 put it at 100 percent less 70.
        if (high) position = kWhole - amount(axis.highGap) - side * (1 - anchor);
        // With both gaps this replaces the position above by an equal one: for 10 and 20 at anchor
        // 0.5, both come to 50 percent less 5.
        if (low) position = amount(axis.lowGap) + side * anchor;
        return {toLength(position), toLength(side)};
    }

    Amount amount(std::string_view name) const { return m_element.has(name) ? toAmount(m_element[name]) : Amount{}; }

    float number(std::string_view name, float fallback) const {
        return m_element.has(name) ? toNumber(m_element[name]) : fallback;
    }

    Vec2 pair(std::string_view name, float fallback) const {
        const auto items = m_element[name].items();
        // A single number serves for both axes.
        return items.empty() ? Vec2(fallback) : Vec2(toNumber(items.front()), toNumber(items.back()));
    }

    const Element& m_element;
    const Resources& m_resources;
    std::string_view m_language;
    NodePlan m_plan;
    Vec2 m_naturalSize{0, 0};
};

}  // namespace

NodePlan planNode(const Element& element, const Resources& resources, std::string_view language) {
    return Planner(element, resources, language).run();
}

}  // namespace assetc
