#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/scene/Action.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Touch.h"

namespace engine {

class Renderer;
class Schedule;
struct NodeOrigin;

/// One element of the scene tree. A parent owns its children; a node's actions, timers, listeners and observers end
/// with it, so their closures may capture `this`.
class Node : public Counted {
public:
    Node();
    ~Node() override;
    static Ref<Node> create() { return make<Node>(); }

    // The tree.

    /// Returns the child for further set-up. A null child, as a failed `create` gives, is passed over.
    template <class T>
    T* addChild(const Ref<T>& child) {
        if (child) adopt(child, child->zOrder());
        return child.get();
    }
    template <class T>
    T* addChild(const Ref<T>& child, int z) {
        if (child) adopt(child, z);
        return child.get();
    }

    /// Also stops the actions and timers of this node and all below it. Safe inside any callback.
    void removeFromParent();
    /// Leaves the parent with actions and timers paused, to be added elsewhere.
    Ref<Node> detach();
    void removeAllChildren();
    /// Removes the first child of that name, if there is one.
    void removeChild(std::string_view name);

    Node* parent() const { return m_parent; }
    /// Back to front. Copy the list before removing or adding children in a loop over it.
    const std::vector<Ref<Node>>& children() const;
    bool isInScene() const { return m_inScene; }

    /// The direct child of that name, or null.
    template <class T = Node>
    T* child(std::string_view name) const {
        return dynamic_cast<T*>(childNamed(name));
    }
    /// The nearest descendant of that name, or null. In "a/b", each name is searched anywhere below the one before.
    template <class T = Node>
    T* find(std::string_view path) const {
        return dynamic_cast<T*>(findPath(path));
    }
    /// The nearest descendant with that tag, or null.
    template <class T = Node>
    T* findTag(int tag) const {
        return dynamic_cast<T*>(findTagged(tag));
    }
    /// Like `find`, for a node that must be there. If it is not, that is logged and a blank stand-in outside the
    /// scene is returned, so callers need no checks.
    template <class T = Node>
    T& get(std::string_view path) {
        if (T* node = find<T>(path)) return *node;
        return static_cast<T&>(standIn(path, make<T>()));
    }
    /// Calls `visit` for this node and all below it, parents first. The visitor may change the tree.
    void forEachNode(const std::function<void(Node&)>& visit);

    const std::string& name() const { return m_name; }
    void setName(std::string_view name) { m_name = name; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    /// Free texts that a layout or the game attaches to a node; empty when not set.
    std::string_view property(std::string_view key) const;
    void setProperty(std::string_view key, std::string_view value);
    /// The plan that a layout or skeleton built this node from; null for any other node.
    NodeOrigin* origin() const { return m_origin.get(); }
    void setOrigin(std::shared_ptr<NodeOrigin> origin) { m_origin = std::move(origin); }

    /// Children below 0 are drawn behind their parent. Among equals, the one added or reordered last is on top.
    int zOrder() const { return m_z; }
    void setZOrder(int z);
    /// Overrides the tree: this node and those below it are drawn and touched above all with a lower global z.
    /// 0 means the parent's.
    int globalZ() const { return m_globalZ; }
    void setGlobalZ(int z);
    /// Whether this node or one below it has a global z of its own, which may draw it out of the tree's order.
    bool holdsGlobalZ() const { return m_globalZBelow > 0; }

    // Place. A node's own space has its origin at the bottom left of its size.

    Vec2 position() const { return m_position; }
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition({x, m_position.y}); }
    void setPositionY(float y) { setPosition({m_position.x, y}); }
    /// The point of the size, from (0, 0) to (1, 1), that lies at the position and about which the node turns.
    Vec2 anchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor);
    Size size() const { return m_size; }
    void setSize(Size size);
    Vec2 scale() const { return m_scale; }
    void setScale(Vec2 scale);
    void setScale(float scale) { setScale(Vec2(scale)); }
    /// Degrees, clockwise.
    float rotation() const { return m_rotation; }
    void setRotation(float degrees);

    /// From this node's space to its parent's.
    const Affine& transform() const;
    Affine worldTransform() const;
    Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().inverted().apply(world); }
    /// The box around the size, in the parent's space.
    Rect bounds() const { return transform().apply(localBounds()); }
    Rect localBounds() const { return {0, 0, m_size.width, m_size.height}; }
    Rect worldBounds() const { return worldTransform().apply(localBounds()); }
    /// Where the position lies on the screen.
    Vec2 worldPosition() const { return m_parent ? m_parent->toWorld(m_position) : m_position; }
    bool containsWorldPoint(Vec2 world) const { return localBounds().contains(toLocal(world)); }

    // Look.

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    /// In the scene, and neither it nor an ancestor is hidden.
    bool isShown() const;
    /// The tint; its alpha is not used.
    Color color() const { return m_color; }
    void setColor(Color color);
    /// From 0 to 255.
    int opacity() const { return m_opacity; }
    void setOpacity(int opacity);
    /// Whether children take on this node's tint (off at first) and opacity (on at first).
    bool cascadesColor() const { return m_cascadesColor; }
    void setCascadeColor(bool cascade);
    bool cascadesOpacity() const { return m_cascadesOpacity; }
    void setCascadeOpacity(bool cascade);
    /// The tint and, as alpha, the opacity, with what the ancestors hand down.
    Color displayedColor() const;
    /// While on, everything painted before this node is kept as one picture, which the device updates where it
    /// changes, so that a change drawn over it repaints that picture in one opaque copy and not each of its layers.
    /// For what moves over a still scene, as a dragged piece does; the picture is the same either way.
    bool keepsBackdrop() const { return m_keepsBackdrop; }
    void setKeepsBackdrop(bool keeps);

    // Time. It passes for nodes in the scene, hidden or not. Nothing runs before the next tick.

    void run(Action action, int tag = 0);
    void stopActions(int tag);
    void stopAllActions();
    bool hasActions() const;
    bool hasActions(int tag) const;

    /// Calls back once. Scheduling a pending key again restarts its delay and keeps the first callback.
    void after(float seconds, std::string_view key, std::function<void()> callback);
    void after(float seconds, std::function<void()> callback) { after(seconds, {}, std::move(callback)); }
    /// Calls back every `seconds` until the key is cancelled; at most once a tick.
    void every(float seconds, std::string_view key, std::function<void()> callback);
    void cancel(std::string_view key);
    bool isScheduled(std::string_view key) const;
    /// Has `update` called each tick, after the actions and before the timers.
    void setUpdating(bool updating);
    /// Stops the actions, timers and updates of this node alone.
    void stopSchedule();

    // Input, while in the scene, and notifications.

    /// A node has one listener; this replaces the earlier one.
    void listenForTouches(TouchListener listener);
    void stopListeningForTouches();
    /// Keys go front to back, also to hidden nodes, until a handler returns true.
    void listenForKeys(std::function<bool(Key)> handler);

    /// Calls back for each post of `name` until this node is destroyed, in the scene or not. The handler may take the
    /// posted text. Observing a name again replaces the handler.
    void observe(std::string_view name, std::function<void(const std::string& text)> handler);
    void observe(std::string_view name, std::function<void()> handler);
    void stopObserving(std::string_view name);
    /// Ends the observers of this node and all below it.
    void stopAllObserving();

    // For subclasses and the renderer.

    /// Draws this node alone; `world` maps its space to the screen's.
    virtual void draw(Renderer& /*renderer*/, const Affine& /*world*/) {}
    /// Around the drawing of this node and all below it, for clipping.
    virtual void beginDraw(Renderer& /*renderer*/, const Affine& /*world*/) {}
    virtual void endDraw(Renderer& /*renderer*/) {}
    /// Whether `draw` fills all its size with one opaque colour, as a ground does, before the tint around it.
    virtual bool fillsOpaque() const { return false; }

protected:
    /// Called when the node has joined the scene, before its children do. There is no need to call the base's.
    virtual void onEnter() {}
    /// Called when the node has left the scene, after its children did.
    virtual void onExit() {}
    virtual void onResized() {}
    virtual void update(float /*seconds*/) {}

    /// Asks for a new frame if this node is on show.
    void markChanged() const;
    /// A further scale about the middle of the size, which leaves `scale` to the game and its timelines.
    float zoom() const { return m_zoom; }
    void setZoom(float zoom);

private:
    friend class Input;
    friend class Schedule;
    friend class Stage;
    struct Extras;

    void adopt(Ref<Node> child, int z);
    void enter();
    void exit();
    void moved();
    bool listens() const { return m_touchListener || m_keyListener; }
    /// This node or one below it listens.
    bool holdsListeners() const;
    Node* childNamed(std::string_view name) const;
    Node* findPath(std::string_view path) const;
    Node* findTagged(int tag) const;
    Node& standIn(std::string_view path, Ref<Node> blank);
    Extras& extras();
    Schedule& schedule();

    Node* m_parent = nullptr;
    mutable std::vector<Ref<Node>> m_children;
    std::string m_name;
    int m_tag = -1;
    int m_z = 0;
    int m_globalZ = 0;
    /// How many nodes, this one and those below it, have a global z.
    int m_globalZBelow = 0;

    Vec2 m_position;
    Vec2 m_anchor;
    Vec2 m_scale{1, 1};
    Size m_size;
    float m_rotation = 0;
    float m_zoom = 1;
    mutable Affine m_transform;

    Color m_color;
    int m_opacity = 255;
    bool m_visible = true;
    bool m_cascadesColor = false;
    bool m_cascadesOpacity = true;
    bool m_keepsBackdrop = false;
    bool m_inScene = false;
    mutable bool m_transformStale = false;
    mutable bool m_orderStale = false;

    std::unique_ptr<Schedule> m_schedule;
    std::shared_ptr<NodeOrigin> m_origin;
    std::shared_ptr<const TouchListener> m_touchListener;
    std::shared_ptr<const std::function<bool(Key)>> m_keyListener;
    /// What few nodes have: properties, observers and stand-ins.
    std::unique_ptr<Extras> m_extras;
};

}  // namespace engine
