#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/Result.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Node.h"

namespace engine {

/// A keyframed tree of sprites and texts, with skins and named animations. It has no size; its position is the origin
/// of the drawing. Its tint reaches its parts, except those inside a part with a colour of its own.
/// `find` reaches them by name until the skin changes.
class Skeleton : public Node {
public:
    using Handler = std::function<void(const std::string& name)>;

    /// Shows the first skin at rest; `scale` is apart from the node's own. The file is read only once.
    /// One that is missing or damaged is logged and gives an empty skeleton, never null.
    static Ref<Skeleton> create(const std::string& file, float scale = 1);
    /// For a file from outside, such as one in the writable folder, given by its absolute path: it is checked whole
    /// first, and one that is missing or damaged gives the reason. Its pictures are found as any skeleton's are.
    static Result<Ref<Skeleton>> load(const std::string& path, float scale = 1);

    /// The animation carries on in the new skin. An unknown skin is ignored, and gives false.
    bool setSkin(std::string_view name);
    std::string_view skin() const;

    /// Starts an animation in place of the running and queued ones. An unknown one is logged and changes nothing.
    void play(std::string_view name, bool loop = false);
    /// Plays after those before it have ended or gone round once; or, given a delay, that many seconds after the one
    /// before it started.
    void queue(std::string_view name, bool loop = false, float delay = 0);
    /// Keeps the pose, and drops the queue.
    void stop();
    /// Jumps to a frame of the current animation, with no events.
    void seek(float frame) { m_player.seek(frame); }

    /// The animation that started last.
    const std::string& animation() const { return m_animation; }
    bool hasAnimation(std::string_view name) const;
    /// Seconds at the normal speed; 0 for an unknown animation.
    float duration(std::string_view name) const;
    bool isPlaying() const { return m_player.isPlaying(); }
    /// 1 is the normal speed, and 0 holds the pose.
    void setTimeScale(float scale) { m_timeScale = scale; }

    /// Called with the name of each event that is passed.
    void onEvent(Handler handler) { m_onEvent = std::move(handler); }
    /// Called with an animation's name when it ends, and each time that a loop goes round.
    void onComplete(Handler handler) { m_onComplete = std::move(handler); }

protected:
    void onEnter() override;
    void update(float seconds) override;

private:
    struct Queued {
        std::string name;
        bool loop = false;
        float delay = 0;
    };

    const FrameRange* findAnimation(std::string_view name) const;
    bool checkAnimation(std::string_view name) const;
    void wear(const TreePlan& skin);
    void begin(const Queued& next);
    void beginQueued();

    std::string m_file;
    std::shared_ptr<const Blueprint> m_blueprint;
    Ref<Node> m_body;
    float m_bodyScale = 1;
    ClipPlayer m_player;
    std::string m_animation;
    std::deque<Queued> m_queue;
    float m_elapsed = 0;  ///< seconds since the current animation started
    int m_starts = 0;
    float m_timeScale = 1;
    Handler m_onEvent;
    Handler m_onComplete;
};

}  // namespace engine
