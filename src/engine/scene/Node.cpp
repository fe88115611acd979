/*
 * Holds the scene tree together: it links and unlinks nodes, passes entering and leaving the scene
 * down to descendants, and works out order, place and colour on demand. Structural changes go
 * through adopt() and detach(), which keep the parent links, the global z counts and the change
 * counter in step before they call enter() or exit(). Setters for place and look compare with the
 * old value and report a difference through markChanged(), while sorting and the local matrix wait
 * for children() and transform(). Actions and timers go to a Schedule made on first use.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>

#include <glm/trigonometric.hpp>

#include "base/Log.h"
#include "engine/scene/Input.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/Stage.h"
#include "engine/scene/TreeChanges.h"

namespace engine {

struct Node::Extras {
    std::vector<std::pair<std::string, std::string>> properties;
    std::map<std::string, Subscription, std::less<>> subscriptions;
    // Owns the blanks that get() hands out by reference, so such a reference stays valid for as
    // long as this node lives.
    std::vector<Ref<Node>> standIns;
};

namespace {

std::atomic<std::uint64_t> g_treeChanges{0};

/// Breadth first, so that a screen's own child wins over a namesake deep inside another.
template <class Matches>
Node* findNearest(const Node& root, Matches matches) {
    // Walked by index, since push_back may move the storage. The root itself is never tested, and
    // childless nodes are tested but not queued.
    std::vector<const Node*> queue{&root};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const Ref<Node>& child : queue[next]->children()) {
            if (matches(*child)) return child.get();
            if (!child->children().empty()) queue.push_back(child.get());
        }
    }
    return nullptr;
}

}  // namespace

std::uint64_t treeChanges() {
    // Relaxed order is enough for the number itself. It does not make other changes to the tree
    // visible to another thread.
    return g_treeChanges.load(std::memory_order_relaxed);
}

Node::Node() = default;

// The extras go first, which ends the subscriptions, and then the schedule. Children may outlive
// this node through other handles, so their parent link is cleared before they are released.
Node::~Node() {
    m_extras.reset();
    m_schedule.reset();
    for (const Ref<Node>& child : m_children) child->m_parent = nullptr;
    // The member list is emptied before the children go, so code run by their destructors does not
    // find a half-released list.
    for (Ref<Node>& child : std::exchange(m_children, {})) child = nullptr;
}

// Detaching first lets a child move straight from one parent to another, or to the top of the same
// one. It enters the scene last, when the links and counts are complete, so onEnter() can already
// use the parent.
void Node::adopt(Ref<Node> child, int z) {
    const CallScope scope;
    child->detach();
    child->m_parent = this;
    child->m_z = z;
    for (Node* above = this; above && child->m_globalZBelow; above = above->m_parent)
        above->m_globalZBelow += child->m_globalZBelow;
    // A sort is due only if the new child belongs below the last one. After children at 0 and 5,
    // adding one at 5 keeps the order, while adding one at 3 makes it stale. An order that is
    // stale already stays so.
    m_orderStale = m_orderStale || (!m_children.empty() && m_children.back()->m_z > z);
    m_children.push_back(child);
    g_treeChanges.fetch_add(1, std::memory_order_relaxed);
    if (m_inScene) child->enter();
    markChanged();
}

void Node::removeFromParent() {
    const CallScope scope;
    // detach() alone merely pauses schedules, so they are stopped here, while the whole branch can
    // still be walked.
    forEachNode([](Node& node) { node.stopSchedule(); });
    detach();
}

Ref<Node> Node::detach() {
    const CallScope scope;
    Ref<Node> self(this);
    if (!m_parent) return self;
    // Has to come before the link is cut and exit() runs: markChanged() needs the node still in
    // the scene and looks at its ancestors to tell whether it is on show.
    markChanged();
    for (Node* above = m_parent; above && m_globalZBelow; above = above->m_parent)
        above->m_globalZBelow -= m_globalZBelow;
    std::erase(std::exchange(m_parent, nullptr)->m_children, this);
    g_treeChanges.fetch_add(1, std::memory_order_relaxed);
    // The scope now holds the node too, so it survives the current call even if the caller drops
    // the returned handle.
    CallScope::releaseLater(self);
    exit();
    return self;
}

void Node::removeAllChildren() {
    const CallScope scope;
    for (const Ref<Node>& child : std::vector(m_children)) child->removeFromParent();
}

void Node::removeChild(std::string_view name) {
    if (Node* node = childNamed(name)) node->removeFromParent();
}

// Hooks may add and remove nodes, so both walks go over a copy and check that each child still belongs here.
void Node::enter() {
    if (m_inScene) return;
    // Set before any hook runs. onEnter() may take this node out again, which clears the flag, and
    // the checks below then stop the rest of the walk.
    m_inScene = true;
    if (listens()) Input::orderChanged();
    if (m_schedule) m_schedule->resume();
    onEnter();
    if (m_inScene && m_touchListener) Stage::get().input().cancelTouchesBehind(*this);
    for (const Ref<Node>& child : std::vector(children())) {
        if (m_inScene && child->m_parent == this) child->enter();
    }
}

void Node::exit() {
    if (!m_inScene) return;
    m_inScene = false;
    if (listens()) Input::orderChanged();
    if (m_schedule) m_schedule->pause();
    for (const Ref<Node>& child : std::vector(m_children)) {
        if (child->m_parent == this) child->exit();
    }
    onExit();
}

const std::vector<Ref<Node>>& Node::children() const {
    // Sorting here lets many additions and z changes share one sort. It is stable, so equal z
    // values keep their order in the list.
    if (std::exchange(m_orderStale, false)) std::ranges::stable_sort(m_children, {}, &Node::zOrder);
    return m_children;
}

void Node::forEachNode(const std::function<void(Node&)>& visit) {
    const CallScope scope;
    // The copy of the children is taken after this call, so children that the visitor adds to this
    // node are visited as well.
    visit(*this);
    for (const Ref<Node>& child : std::vector(children())) {
        if (child->m_parent == this) child->forEachNode(visit);
    }
}

Node* Node::childNamed(std::string_view name) const {
    const auto found = std::ranges::find(children(), name, &Node::name);
    return found == m_children.end() ? nullptr : found->get();
}

// Takes one name at a time and does not go back. For "a/b" it settles on the nearest "a"; if no
// "b" lies below that one, the result is null even when another "a" has one.
Node* Node::findPath(std::string_view path) const {
    const std::size_t slash = path.find('/');
    Node* first = findNearest(*this, [name = path.substr(0, slash)](const Node& node) { return node.m_name == name; });
    return first && slash != path.npos ? first->findPath(path.substr(slash + 1)) : first;
}

Node* Node::findTagged(int tag) const {
    return findNearest(*this, [tag](const Node& node) { return node.m_tag == tag; });
}

Node& Node::standIn(std::string_view path, Ref<Node> blank) {
    // The path is looked up again without a type, which tells a node of the wrong class from one
    // that is not there.
    Log::error("node \"{}\" under \"{}\" is {}", path, m_name, findPath(path) ? "of another kind" : "missing");
    blank->setName(path);
    return *extras().standIns.emplace_back(std::move(blank));
}

Node::Extras& Node::extras() {
    if (!m_extras) m_extras = std::make_unique<Extras>();
    return *m_extras;
}

std::string_view Node::property(std::string_view key) const {
    if (!m_extras) return {};
    for (const auto& [name, value] : m_extras->properties) {
        if (name == key) return value;
    }
    return {};
}

void Node::setProperty(std::string_view key, std::string_view value) {
    // Copied before the erase, because key or value may be a view into the very entry that is
    // about to go, as property() returns.
    std::pair<std::string, std::string> entry(key, value);
    std::erase_if(extras().properties, [&](const auto& property) { return property.first == entry.first; });
    m_extras->properties.push_back(std::move(entry));
}

void Node::setZOrder(int z) {
    m_z = z;
    if (!m_parent) return;
    auto& siblings = m_parent->m_children;
    const auto self = std::ranges::find(siblings, this, &Ref<Node>::get);
    // Moves this node to the end of the list, so that the stable sort puts it on top of its
    // equals. With A, B and C all at 0, setting A to 0 again gives B, C, A.
    std::rotate(self, self + 1, siblings.end());
    m_parent->m_orderStale = true;
    if (m_inScene && holdsListeners()) Input::orderChanged();
    markChanged();
}

void Node::setGlobalZ(int z) {
    const int was = std::exchange(m_globalZ, z);
    if (was == z) return;
    // The counts change only between zero and non-zero. Going from 0 to 5 adds one here and in
    // every ancestor, 5 to 7 changes nothing, and 7 to 0 takes the one away.
    if ((was != 0) != (z != 0)) {
        for (Node* node = this; node; node = node->m_parent) node->m_globalZBelow += z != 0 ? 1 : -1;
    }
    if (m_inScene && holdsListeners()) Input::orderChanged();
    markChanged();
}

void Node::moved() {
    m_transformStale = true;
    markChanged();
}

void Node::setPosition(Vec2 position) {
    if (std::exchange(m_position, position) != position) moved();
}

void Node::setAnchor(Vec2 anchor) {
    if (std::exchange(m_anchor, anchor) != anchor) moved();
}

void Node::setSize(Size size) {
    if (std::exchange(m_size, size) == size) return;
    // Marked stale before the hook, so that onResized() gets a matrix for the new size.
    moved();
    onResized();
}

void Node::setScale(Vec2 scale) {
    if (std::exchange(m_scale, scale) != scale) moved();
}

void Node::setRotation(float degrees) {
    if (std::exchange(m_rotation, degrees) != degrees) moved();
}

void Node::setZoom(float zoom) {
    if (std::exchange(m_zoom, zoom) != zoom) moved();
}

const Affine& Node::transform() const {
    if (std::exchange(m_transformStale, false)) {
        const float cos = m_rotation == 0 ? 1 : std::cos(glm::radians(m_rotation));
        const float sin = m_rotation == 0 ? 0 : std::sin(glm::radians(m_rotation));
        m_transform = {cos * m_scale.x, -sin * m_scale.x, sin * m_scale.y, cos * m_scale.y};
        // Chosen so that the anchor lands on the position. With size 100 by 50, anchor (0.5, 0.5),
        // scale 2, no rotation and position (200, 100), the anchor point (50, 25) maps to (100,
        // 50), which leaves an origin of (100, 50).
        const Vec2 origin = m_position - m_transform.apply(m_anchor * m_size.corner());
        m_transform.tx = origin.x;
        m_transform.ty = origin.y;
        if (m_zoom != 1) {
            // Keeps the middle in place while zooming. At width 100 and zoom 1.5 the shift is 50 *
            // -0.5 = -25, and the middle maps to 50 * 1.5 - 25 = 50 again.
            const Vec2 shift = m_size.center() * (1 - m_zoom);
            m_transform = m_transform * Affine{m_zoom, 0, 0, m_zoom, shift.x, shift.y};
        }
    }
    return m_transform;
}

Affine Node::worldTransform() const {
    // Only the local matrix is cached. The product is formed anew on each call, so moving an
    // ancestor needs no marking of the nodes below it.
    return m_parent ? m_parent->worldTransform() * transform() : transform();
}

void Node::setVisible(bool visible) {
    if (m_visible == visible) return;
    // markChanged() ignores a hidden node, so the flag is on while it runs, both for hiding and
    // for showing.
    m_visible = true;
    markChanged();
    m_visible = visible;
}

bool Node::isShown() const {
    for (const Node* node = this; node; node = node->m_parent) {
        if (!node->m_visible) return false;
    }
    return m_inScene;
}

void Node::setColor(Color color) {
    // Alpha is fixed before the comparison, so a colour that differs in alpha alone counts as no
    // change.
    color.a = 255;
    if (std::exchange(m_color, color) != color) markChanged();
}

void Node::setOpacity(int opacity) {
    opacity = std::clamp(opacity, 0, 255);
    if (std::exchange(m_opacity, opacity) != opacity) markChanged();
}

void Node::setKeepsBackdrop(bool keeps) {
    if (std::exchange(m_keepsBackdrop, keeps) != keeps) markChanged();
}

void Node::setCascadeColor(bool cascade) {
    if (std::exchange(m_cascadesColor, cascade) != cascade) markChanged();
}

void Node::setCascadeOpacity(bool cascade) {
    if (std::exchange(m_cascadesOpacity, cascade) != cascade) markChanged();
}

Color Node::displayedColor() const {
    const Color own = m_color.withAlpha(m_opacity);
    if (!m_parent) return own;
    const Color above = m_parent->displayedColor();
    // The parent's flags decide what comes down. If it does not cascade its colour, white stands
    // in and tints from higher up are cut off as well.
    const Color tint = m_parent->m_cascadesColor ? above : Color::white();
    return own * tint.withAlpha(m_parent->m_cascadesOpacity ? above.a : 255);
}

void Node::markChanged() const {
    // The walk up the ancestors in isShown() comes last, and is skipped once a redraw is already
    // due.
    if (m_inScene && !Stage::get().needsRedraw() && isShown()) Stage::get().noteChange(*this);
}

Schedule& Node::schedule() {
    if (!m_schedule) {
        m_schedule = std::make_unique<Schedule>(*this);
        // A schedule made outside the scene is resumed by enter() instead.
        if (m_inScene) m_schedule->resume();
    }
    return *m_schedule;
}

void Node::run(Action action, int tag) {
    schedule().run(std::move(action), tag);
}

void Node::stopActions(int tag) {
    if (m_schedule) m_schedule->stopActions(tag);
}

void Node::stopAllActions() {
    if (m_schedule) m_schedule->stopActions(std::nullopt);
}

bool Node::hasActions() const {
    return m_schedule && m_schedule->hasActions(std::nullopt);
}

bool Node::hasActions(int tag) const {
    return m_schedule && m_schedule->hasActions(tag);
}

void Node::after(float seconds, std::string_view key, std::function<void()> callback) {
    schedule().addTimer(seconds, key, false, std::move(callback));
}

void Node::every(float seconds, std::string_view key, std::function<void()> callback) {
    schedule().addTimer(seconds, key, true, std::move(callback));
}

void Node::cancel(std::string_view key) {
    if (m_schedule) m_schedule->cancel(key);
}

bool Node::isScheduled(std::string_view key) const {
    return m_schedule && m_schedule->isScheduled(key);
}

void Node::setUpdating(bool updating) {
    // Turning updates off does not create a schedule just for that.
    if (updating || m_schedule) schedule().setUpdating(updating);
}

void Node::stopSchedule() {
    if (m_schedule) m_schedule->stopAll();
}

void Node::listenForTouches(TouchListener listener) {
    m_touchListener = std::make_shared<const TouchListener>(std::move(listener));
    if (m_inScene) Input::orderChanged();
    if (m_inScene) Stage::get().input().cancelTouchesBehind(*this);
}

void Node::stopListeningForTouches() {
    if (std::exchange(m_touchListener, nullptr) && m_inScene) Input::orderChanged();
}

void Node::listenForKeys(std::function<bool(Key)> handler) {
    // An empty handler removes the listener.
    m_keyListener = handler ? std::make_shared<const std::function<bool(Key)>>(std::move(handler)) : nullptr;
    if (m_inScene) Input::orderChanged();
}

// The order of listeners holds only the nodes that listen, so no other node's coming, going or moving changes it.
bool Node::holdsListeners() const {
    return listens() || std::ranges::any_of(m_children, [](const Ref<Node>& child) { return child->holdsListeners(); });
}

void Node::observe(std::string_view name, std::function<void(const std::string&)> handler) {
    // A subclass's destructor may post before the subscriptions go.
    auto guarded = [this, handler = std::move(handler)](const std::string& text) {
        if (isDying()) return;
        // Lets the handler drop the last handle to this node and still finish. The check above
        // must come first, since a handle kept past the end of a dying node would point to freed
        // memory.
        CallScope::releaseLater(this);
        handler(text);
    };
    // Assigning over an earlier subscription ends it. The new one joins at the end of the list for
    // that name.
    extras().subscriptions.insert_or_assign(std::string(name), subscribe(name, std::move(guarded)));
}

void Node::observe(std::string_view name, std::function<void()> handler) {
    observe(name, [handler = std::move(handler)](const std::string&) { handler(); });
}

void Node::stopObserving(std::string_view name) {
    if (m_extras) m_extras->subscriptions.erase(std::string(name));
}

void Node::stopAllObserving() {
    forEachNode([](Node& node) {
        if (node.m_extras) node.m_extras->subscriptions.clear();
    });
}

}  // namespace engine
