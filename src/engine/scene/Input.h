#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Carries the host's touches, wheel, keys and typed text to the nodes. Points are in design units.
class Input {
public:
    void touchBegan(int id, Vec2 point);
    void touchMoved(int id, Vec2 point);
    void touchEnded(int id, Vec2 point);
    void touchCancelled(int id);
    /// For when the window loses the focus.
    void cancelTouches();
    /// For the listeners behind `cover`: cancels the held touches that its listener covers. A node calls it as it
    /// starts to take touches in the scene.
    void cancelTouchesBehind(const Node& cover);
    /// Whether a node in front of `node` swallows touches at `point`, as a dialog or a layer that has come over it
    /// does.
    static bool isCoveredInFrontOf(const Node& node, Vec2 point);
    void wheel(Vec2 point, float notches);
    void key(Key key);
    /// UTF-8.
    void text(std::string_view typed);

    /// Sends typed text to `receiver` for as long as `owner` is in the scene, or until it is called with null.
    void setTextReceiver(Node* owner, std::function<void(std::string_view)> receiver);
    Node* textOwner() const { return m_textOwner.get(); }
    /// The host turns its text entry on while this holds.
    bool wantsText() const { return m_textOwner && m_textOwner->isInScene(); }

    using Order = std::shared_ptr<const std::vector<Weak<Node>>>;
    /// The nodes with a listener of either kind, front to back. The order is kept until the scene changes it; hold
    /// the pointer while calling listeners, which may change the scene and with it the order.
    static Order listeningNodes();
    /// Lets go of the kept order, for when a node comes into the scene or leaves it, moves in the drawing order, or
    /// gains or loses a listener there.
    static void orderChanged();

private:
    using Handler = std::function<void(const Touch&)> TouchListener::*;
    struct Claim {
        Weak<Node> node;
        std::shared_ptr<const TouchListener> listener;

        /// The node is still in the scene with this listener.
        bool holds() const;
    };
    struct ActiveTouch {
        Touch touch;
        std::vector<Claim> claims;
    };

    static void collect(Node& node, int globalZ, std::vector<std::pair<int, Node*>>& found);
    static void deliver(ActiveTouch active, Handler handler);
    void finish(int id, Handler handler);

    std::map<int, ActiveTouch> m_touches;
    Weak<Node> m_textOwner;
    std::function<void(std::string_view)> m_textReceiver;
};

}  // namespace engine
