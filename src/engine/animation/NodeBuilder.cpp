/*
 * Turns the plans in a blueprint file into live nodes, and keeps those nodes in step with their
 * plans afterwards. A file is read and decoded into a blueprint, which is shared while anything
 * built from it lives. Building walks a tree's plans in order, makes each node by its kind, ties
 * it to its plan through an origin, and then places it in its parent. The origin is what later
 * lets children be placed again after a resize, and lets keyframes work from the planned values.
 * Painting, captions and pictures go through helpers that look at the node's real type, both while
 * building and while a clip plays.
 */
#include "engine/animation/NodeBuilder.h"

#include <cmath>
#include <unordered_map>

#include "base/FileIO.h"
#include "base/Log.h"
#include "engine/animation/Skeleton.h"
#include "engine/files/Files.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Particles.h"
#include "engine/graphics/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Switch.h"

namespace engine {
namespace {

using Kind = NodePlan::Kind;

// T must offer create with a picture and setInsets, as the images, buttons and bars made here do.
template <class T>
Ref<T> makeImage(const NodePlan& plan) {
    Ref<T> image = T::create(plan.sources[0]);
    if (plan.sliced) image->setInsets({plan.slice[0], plan.slice[1], plan.slice[2], plan.slice[3]});
    return image;
}

Ref<Node> makeSprite(const NodePlan& plan) {
    const Ref<Sprite> sprite = Sprite::create(plan.sources[0]);
    sprite->setFlipped(plan.flipX, plan.flipY);
    sprite->setAdditive(plan.additive);
    return sprite;
}

void setType(Label& label, const NodePlan& plan) {
    label.setFont(plan.font);
    label.setFontSize(plan.fontSize);
    label.setOutline(plan.outlineColor, plan.outlineWidth);
}

Ref<Node> makeText(const NodePlan& plan) {
    constexpr Align kAcross[] = {Align::Left, Align::Center, Align::Right};
    constexpr VerticalAlign kUp[] = {VerticalAlign::Bottom, VerticalAlign::Center, VerticalAlign::Top};
    const Ref<Label> label = make<Label>();
    setType(*label, plan);
    // Each alignment must lie between 0 and 1, as it picks an array entry: 0 gives 0, 0.5 gives 1
    // and 1 gives 2, so an x of 0.5 is centred and a y of 1 is at the top.
    label->setAlignment(kAcross[std::lround(plan.alignment.x * 2)], kUp[std::lround(plan.alignment.y * 2)]);
    label->setWrapping(plan.wraps);
    return label;
}

Ref<Node> makeButton(const NodePlan& plan) {
    const Ref<Button> button = makeImage<Button>(plan);
    button->setPressedPicture(plan.sources[1]);
    button->setDisabledPicture(plan.sources[2]);
    // A button planned without words leaves its title's type and colour as the button made them.
    if (!plan.text.empty()) {
        setType(button->title(), plan);
        button->title().setTextColor(plan.titleColor);
    }
    return button;
}

Ref<Node> makeBar(const NodePlan& plan) {
    const Ref<LoadingBar> bar = makeImage<LoadingBar>(plan);
    bar->setPercent(plan.percent);
    return bar;
}

Ref<Node> makePanel(const NodePlan& plan) {
    const Ref<Panel> panel = Panel::create();
    panel->setClipping(plan.clips);
    return panel;
}

Ref<Node> makeScroll(const NodePlan& plan) {
    const Ref<ScrollView> scroll = ScrollView::create();
    scroll->setAxis(plan.horizontal ? Axis::Horizontal : Axis::Vertical);
    return scroll;
}

Ref<Node> makeEditBox(const NodePlan& plan) {
    const Ref<EditBox> box = EditBox::create();
    setType(box->label(), plan);
    return box;
}

// A skeleton may have skeletons among its parts, so creating one can come back here through
// buildTree. The count of creations under way ends a file that contains itself: at the eighth
// level an empty skeleton takes the part's place.
Ref<Node> makeSkeleton(const NodePlan& plan) {
    constexpr int kDeepestNesting = 8;
    static int nesting = 0;
    if (nesting == kDeepestNesting) {
        Log::error("{} contains itself", plan.sources[0]);
        return make<Skeleton>();
    }
    ++nesting;
    const Ref<Skeleton> skeleton = Skeleton::create(plan.sources[0]);
    // Still inside the count, because changing the skin builds a whole tree again.
    skeleton->setSkin(plan.skin);
    --nesting;
    if (!plan.animation.empty()) skeleton->play(plan.animation, true);
    return skeleton;
}

// A group, having nothing to draw, becomes a plain node, or a widget when it has to take touches.
Ref<Node> makeKind(const NodePlan& plan) {
    switch (plan.kind) {
        case Kind::Sprite: return makeSprite(plan);
        case Kind::Image: return makeImage<ImageView>(plan);
        case Kind::Text: return makeText(plan);
        case Kind::Button: return makeButton(plan);
        case Kind::Panel: return makePanel(plan);
        case Kind::Scroll: return makeScroll(plan);
        case Kind::Pages: return PageView::create();
        case Kind::Bar: return makeBar(plan);
        case Kind::Switch: return Switch::create(plan.sources[0], plan.sources[1], plan.sources[2]);
        case Kind::Edit: return makeEditBox(plan);
        case Kind::Skeleton: return makeSkeleton(plan);
        case Kind::Particles: return Particles::create(plan.sources[0]);
        case Kind::Group: break;
    }
    return plan.takesTouches ? Ref<Node>(Widget::create()) : Node::create();
}

// Sets what does not depend on the parent. Position, size and caption are left to buildTree, since
// they need the origin or the parent's size.
Ref<Node> makeNode(const NodePlan& plan) {
    Ref<Node> node = makeKind(plan);
    node->setName(plan.name);
    node->setTag(plan.tag);
    node->setZOrder(plan.z);
    node->setAnchor(plan.anchor);
    node->setScale(plan.scale);
    node->setRotation(plan.rotation);
    node->setVisible(plan.visible);
    node->setOpacity(static_cast<int>(std::lround(plan.alpha * 255)));
    if (plan.tintsChildren) node->setCascadeColor(true);
    // Only a plan with a colour of its own is painted; the others keep the colour that their type
    // starts with.
    if (plan.filled) paint(*node, plan.color);
    if (auto* widget = dynamic_cast<Widget*>(node.get()); widget && plan.takesTouches) widget->setTouchEnabled(true);
    for (const auto& [key, value] : plan.properties) node->setProperty(key, value);
    return node;
}

/// Where a node keeps its planned children.
Node& holderOf(Node& node) {
    auto* scroll = dynamic_cast<ScrollView*>(&node);
    return scroll ? scroll->content() : node;
}

// The inner size is worked out from the view's own size, so this has to run after the view is
// sized and before its children are placed in the content. Nodes other than scroll views are
// passed over.
void fitContent(Node& node) {
    auto* scroll = dynamic_cast<ScrollView*>(&node);
    if (!scroll || !node.origin()) return;
    const NodePlan& plan = node.origin()->plan();
    scroll->setInnerSize({plan.innerWidth.of(node.size().width), plan.innerHeight.of(node.size().height)});
}

// The node must have its origin already. The shift is added again so that placing does not undo a
// running animation: a planned x of 50 with a shift of 20 gives 70. A move made by the game is
// overwritten.
void place(Node& node, Size parent) {
    const NodePlan& plan = node.origin()->plan();
    node.setPosition(Vec2(plan.x.of(parent.width), plan.y.of(parent.height)) + node.origin()->shift);
    if (!plan.sized) return;
    const Size size(plan.width.of(parent.width), plan.height.of(parent.height));
    if (plan.kind == Kind::Text) {
        // The cast holds because makeKind builds a Label for each plan of this kind.
        static_cast<Label&>(node).setBox(size);
    } else {
        node.setSize(size);
    }
}

}  // namespace

Result<std::shared_ptr<const Blueprint>> readBlueprint(const std::string& file) {
    // Kept only while something built from it lives, so that the layouts and motions of screens that have gone do
    // not stay in memory; every node of one file shares one blueprint while any of them does.
    static std::unordered_map<std::string, std::weak_ptr<const Blueprint>> loaded;
    const std::string path = file.starts_with('/') ? file : files::assetPath(file);
    if (const auto known = loaded.find(path); known != loaded.end()) {
        // An entry whose blueprint has gone fails to lock, and the file is then read again and the
        // entry replaced.
        if (std::shared_ptr<const Blueprint> kept = known->second.lock()) return kept;
    }

    // The checksum in the file covers all of it, so a file cut short or changed is refused here, before any use.
    const auto bytes = file::read(path);
    auto decoded = bytes ? Blueprint::decode(*bytes) : bytes.failure();
    if (!decoded) return fail("cannot load {}: {}", file, decoded.error());
    auto blueprint = std::make_shared<const Blueprint>(std::move(*decoded));
    // Reached only after a full decode, so a failure leaves nothing behind and the next call tries
    // the file again.
    loaded[path] = blueprint;
    return blueprint;
}

// For callers that can go on without the file: the reason goes to the log, and null comes back.
std::shared_ptr<const Blueprint> loadBlueprint(const std::string& file) {
    const auto blueprint = readBlueprint(file);
    if (!blueprint) Log::error("{}", blueprint.error());
    return blueprint ? *blueprint : nullptr;
}

// The tree must belong to the blueprint and have at least one node. Its first plan is the root,
// and each parent must come before its children, since a plan names its parent by an index into
// the nodes built so far.
Ref<Node> buildTree(const std::shared_ptr<const Blueprint>& blueprint, const TreePlan& tree) {
    // Points at the tree but shares ownership of the whole blueprint, so each node's origin keeps
    // the file's data alive.
    const std::shared_ptr<const TreePlan> sharedTree(blueprint, &tree);
    std::vector<Ref<Node>> nodes;
    nodes.reserve(tree.nodes.size());
    for (const NodePlan& plan : tree.nodes) {
        const Ref<Node> node = makeNode(plan);
        // Set before placing, which reads the plan through it. The node is not in the list yet, so
        // the list's size is its own index.
        node->setOrigin(std::make_shared<NodeOrigin>(NodeOrigin{sharedTree, static_cast<int>(nodes.size())}));
        if (nodes.empty()) {
            place(*node, {});
        } else if (auto* pages = dynamic_cast<PageView*>(nodes[plan.parent].get())) {
            // Pages are handed over without being placed here: their position and size from the
            // plan are not applied.
            pages->addPage(node);
        } else {
            Node& holder = holderOf(*nodes[plan.parent]);
            place(*node, holder.size());
            holder.addChild(node);
        }
        fitContent(*node);
        // Last, so that the words are laid out once, in their box.
        if (!plan.text.empty()) setCaption(*node, plan.text);
        nodes.push_back(node);
    }
    return nodes.front();
}

// Works down from the node, whose own place and size stay as they are. Each child is sized before
// its own children are visited, because their places depend on it.
void placeChildren(Node& node) {
    if (auto* pages = dynamic_cast<PageView*>(&node)) {
        for (const Ref<Node>& page : pages->pages()) placeChildren(*page);
        return;
    }
    fitContent(node);
    const Node& holder = holderOf(node);
    for (const Ref<Node>& child : holder.children()) {
        // What the game has added or moved here keeps the place that the game gave it.
        const NodeOrigin* origin = child->origin();
        if (!origin || !node.origin() || origin->tree != node.origin()->tree) continue;
        // A planned node that has been hung under another parent is left alone too, as its plan
        // speaks of a different holder.
        if (origin->plan().parent != node.origin()->index) continue;
        place(*child, holder.size());
        placeChildren(*child);
    }
}

// The first type that fits decides, so a text's or an edit box's ink is set instead of a tint on
// the node.
void paint(Node& node, Color color) {
    if (auto* label = dynamic_cast<Label*>(&node)) {
        label->setTextColor(color);
    } else if (auto* box = dynamic_cast<EditBox*>(&node)) {
        box->label().setTextColor(color);
    } else if (auto* panel = dynamic_cast<Panel*>(&node)) {
        panel->setBackground(color);
    } else {
        node.setColor(color);
    }
}

// A node of any other type is left as it is.
void setCaption(Node& node, const std::string& text) {
    if (auto* label = dynamic_cast<Label*>(&node)) label->setText(text);
    if (auto* button = dynamic_cast<Button*>(&node)) button->title().setText(text);
    if (auto* box = dynamic_cast<EditBox*>(&node)) box->setPlaceholder(text);
}

void setPicture(Node& node, const std::string& picture) {
    // A clip sets the picture again at each pose, so one that is already shown is passed over.
    if (auto* image = dynamic_cast<ImageView*>(&node); image && image->picture() != picture) image->setPicture(picture);
    auto* sprite = dynamic_cast<Sprite*>(&node);
    if (!sprite || sprite->picture() == picture) return;
    const Size size = sprite->size();
    sprite->setPicture(picture);
    // A planned size outlasts the change of picture; without one, the sprite keeps whatever size
    // the new picture left it.
    if (node.origin() && node.origin()->plan().sized) sprite->setSize(size);
}

}  // namespace engine
