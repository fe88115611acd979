#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Node.h"

namespace engine {

/// Plays a layout's keyframes, at 60 frames a second, on one of its nodes and all below that node.
/// It runs as an action of that node, so it plays on when nothing else holds it and stops with the node's actions.
///
///     m_timeline = Timeline::create(*m_root);
///     m_timeline->play("close", [this] { removeFromParent(); });
class Timeline : public Counted {
public:
    using Callback = std::function<void()>;

    /// `target` comes from `loadLayout`, or is a descendant of what did.
    static Ref<Timeline> create(Node& target) { return make<Timeline>(target); }
    explicit Timeline(Node& target);

    /// Shows `first` at once and plays on to `last`, in place of any running range, whose `done` is dropped.
    void play(float first, float last, Callback done = {});
    /// Plays a range that the layout names. An unknown name is logged, and `done` is called on the next tick.
    void play(std::string_view range, Callback done = {});
    void loop(float first, float last);
    void loop(std::string_view range);
    /// Stops, and shows that frame.
    void show(float frame);
    void stop();

    bool hasRange(std::string_view range) const;
    bool isPlaying() const;
    float frame() const { return m_player.frame(); }
    /// 1 is the normal speed.
    void setSpeed(float speed) { m_speed = speed; }

    /// Called for each event that is passed, also on a range's last frame. It may start another range.
    void onFrameEvent(std::function<void(const std::string& name)> handler) { m_onEvent = std::move(handler); }
    /// Called whenever a range reaches its last frame, after that range's own `done`.
    void onLastFrame(Callback handler) { m_onLastFrame = std::move(handler); }

private:
    FrameRange rangeNamed(std::string_view range) const;
    void start(float first, float last, bool looping, Callback done);
    void advance(float seconds);

    Weak<Node> m_target;
    ClipPlayer m_player;
    int m_actionTag;
    float m_speed = 1;
    Callback m_done;
    Callback m_onLastFrame;
    ClipPlayer::EventHandler m_onEvent;
};

}  // namespace engine
