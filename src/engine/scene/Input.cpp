/*
 * Hands input to listening nodes along a front-to-back order that is kept until the scene changes.
 * A touch is offered along it as it begins, and the listeners that accept hold claims; later moves
 * and the end go to those claims alone. Wheel and keys walk the order each time until a listener
 * takes them. Listeners may change the scene or the touches while they run, so the code holds the
 * order by pointer, checks claims again before each call and delivers from copies or entries
 * already taken out.
 */
#include "engine/scene/Input.h"

#include <algorithm>
#include <iterator>

#include "engine/scene/Stage.h"

namespace engine {

bool Input::Claim::holds() const {
    // A node given another listener no longer counts. The claim keeps the old one alive, so its
    // address cannot be reused and mistaken for it.
    return listener && node && node->isInScene() && node->m_touchListener == listener;
}

// In drawing order.
void Input::collect(Node& node, int globalZ, std::vector<std::pair<int, Node*>>& found) {
    // A value other than 0 holds for the whole subtree until a descendant sets its own.
    if (node.globalZ() != 0) globalZ = node.globalZ();
    const auto& children = node.children();
    auto child = children.begin();
    // Relies on the children being sorted by z order: those below 0 are drawn before their parent,
    // the rest after it.
    for (; child != children.end() && (*child)->zOrder() < 0; ++child) collect(**child, globalZ, found);
    if (node.m_touchListener || node.m_keyListener) found.emplace_back(globalZ, &node);
    for (; child != children.end(); ++child) collect(**child, globalZ, found);
}

namespace {

/// The order as last walked, and the scene that it was walked in.
struct KeptOrder {
    Input::Order nodes;
    const Node* scene = nullptr;
};

KeptOrder& keptOrder() {
    static KeptOrder kept;
    return kept;
}

}  // namespace

Input::Order Input::listeningNodes() {
    Stage& stage = Stage::get();
    // During a fade only the overlay listens.
    Node* const scene = stage.isFading() ? nullptr : stage.scene();
    KeptOrder& kept = keptOrder();
    // Comparing scenes also notices a fade beginning or ending. The kept scene pointer is only
    // compared, never followed.
    if (kept.nodes && kept.scene == scene) return kept.nodes;

    auto nodes = std::make_shared<std::vector<Weak<Node>>>();
    // Each root is sorted by itself, so every overlay node comes before the scene's, whatever its
    // global z.
    for (Node* root : {&stage.overlay(), scene}) {
        std::vector<std::pair<int, Node*>> found;
        if (root) collect(*root, 0, found);
        // Stable, to keep drawing order among equals. A, B and C with z 0, 1 and 0 sort to A, C,
        // B, and are listed in reverse as B, C, A.
        std::ranges::stable_sort(found, {}, &std::pair<int, Node*>::first);
        for (auto each = found.rbegin(); each != found.rend(); ++each) nodes->emplace_back(each->second);
    }
    kept = {std::move(nodes), scene};
    return kept.nodes;
}

void Input::orderChanged() {
    // Only dropped here; the next query walks the scene, so many changes in a row cost one walk.
    keptOrder().nodes.reset();
}

void Input::touchBegan(int id, Vec2 point) {
    // An id that begins again without having ended has its old touch cancelled first.
    touchCancelled(id);
    ActiveTouch active{{id, point, point, point}, {}};
    const Order order = listeningNodes();
    for (const Weak<Node>& node : *order) {
        const CallScope scope;
        const Claim claim{node, node ? node->m_touchListener : nullptr};
        // Swallowing counts only after acceptance: a listener that declines lets the touch go on
        // to those behind.
        if (!claim.holds() || !claim.listener->began || !claim.listener->began(active.touch)) continue;
        active.claims.push_back(claim);
        if (claim.listener->swallows) break;
    }
    m_touches[id] = std::move(active);
}

void Input::touchMoved(int id, Vec2 point) {
    const auto found = m_touches.find(id);
    if (found == m_touches.end() || found->second.touch.position == point) return;
    Touch& touch = found->second.touch;
    touch.previous = std::exchange(touch.position, point);
    // Passes a copy, so a listener may end this very touch.
    deliver(found->second, &TouchListener::moved);
}

void Input::touchEnded(int id, Vec2 point) {
    // Listeners hear of the last movement before the end. If that cancels the touch, `finish`
    // finds nothing.
    touchMoved(id, point);
    finish(id, &TouchListener::ended);
}

void Input::touchCancelled(int id) {
    finish(id, &TouchListener::cancelled);
}

// Each round takes its entry out before calling listeners, and looks up the first one afresh.
void Input::cancelTouches() {
    while (!m_touches.empty()) touchCancelled(m_touches.begin()->first);
}

void Input::cancelTouchesBehind(const Node& cover) {
    const std::shared_ptr<const TouchListener> listener = cover.m_touchListener;
    if (m_touches.empty() || !listener || !listener->swallows || !listener->covers) return;
    std::vector<int> covered;
    for (const auto& [id, active] : m_touches) {
        if (listener->covers(active.touch.position)) covered.push_back(id);
    }
    if (covered.empty()) return;

    const CallScope scope;
    const Order order = listeningNodes();
    // The place in the order, smaller being further in front; a node not listed gets the size.
    const auto rank = [&order](const Node* node) {
        return std::ranges::find(*order, node, &Weak<Node>::get) - order->begin();
    };
    const auto coverRank = rank(&cover);
    if (coverRank == std::ssize(*order)) return;
    for (const int id : covered) {
        // A cancel may have ended or begun touches.
        const auto found = m_touches.find(id);
        if (found == m_touches.end()) continue;
        // Splits the touch: with the order menu, cover, map, the map's claim moves here and is
        // cancelled, while the menu's claim stays held.
        ActiveTouch behind{found->second.touch, {}};
        std::erase_if(found->second.claims, [&](const Claim& claim) {
            if (rank(claim.node.get()) <= coverRank) return false;
            behind.claims.push_back(claim);
            return true;
        });
        // Done before delivering, since listeners may change the map and invalidate `found`.
        if (found->second.claims.empty()) m_touches.erase(found);
        deliver(std::move(behind), &TouchListener::cancelled);
    }
}

// The search ends at `node` itself. If `node` has no listener it is not in the order, and the
// whole order is searched.
bool Input::isCoveredInFrontOf(const Node& node, Vec2 point) {
    const Order order = listeningNodes();
    for (const Weak<Node>& each : *order) {
        const Node* listening = each.get();
        if (listening == &node) return false;
        if (!listening || !listening->m_touchListener || !listening->m_touchListener->swallows) continue;
        const std::shared_ptr<const TouchListener> listener = listening->m_touchListener;
        if (listener->covers && listener->covers(point)) return true;
    }
    return false;
}

void Input::finish(int id, Handler handler) {
    // Taken out before any listener runs, so ending the same id again from within a call does
    // nothing.
    if (auto entry = m_touches.extract(id)) deliver(std::move(entry.mapped()), handler);
}

void Input::deliver(ActiveTouch active, Handler handler) {
    for (const Claim& claim : active.claims) {
        if (!claim.holds()) continue;
        const TouchListener& listener = *claim.listener;
        // A listener with no `cancelled` is told that the touch ended, so it can still let go.
        const auto& callback =
            handler == &TouchListener::cancelled && !listener.cancelled ? listener.ended : listener.*handler;
        const CallScope scope;
        if (callback) callback(active.touch);
    }
}

void Input::wheel(Vec2 point, float notches) {
    const Order order = listeningNodes();
    for (const Weak<Node>& node : *order) {
        const CallScope scope;
        const auto listener = node ? node->m_touchListener : nullptr;
        // A wheel handler decides by its result; without one, a swallowing listener stops the
        // wheel wherever the point is.
        if (listener && (listener->wheel ? listener->wheel(point, notches) : listener->swallows)) return;
    }
}

void Input::key(Key key) {
    const Order order = listeningNodes();
    for (const Weak<Node>& node : *order) {
        const CallScope scope;
        // Holding the pointer lets a handler replace itself while it runs.
        const auto handler = node && node->isInScene() ? node->m_keyListener : nullptr;
        if (handler && (*handler)(key)) return;
    }
}

void Input::text(std::string_view typed) {
    const CallScope scope;
    // Called through a copy, because the receiver may set another one during the call.
    if (const auto receiver = m_textReceiver; wantsText()) receiver(typed);
}

void Input::setTextReceiver(Node* owner, std::function<void(std::string_view)> receiver) {
    m_textOwner = owner;
    m_textReceiver = std::move(receiver);
}

}  // namespace engine
