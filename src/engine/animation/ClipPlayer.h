#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/blueprint/Blueprint.h"
#include "engine/scene/Node.h"

namespace engine {

/// A loop plays for at least this long, and then rests at the end of the round that it is in, so that a screen left
/// alone comes to rest: a loop's last frame is its first, or near it.
inline constexpr float kLoopRestFrames = 4 * kFramesPerSecond;

/// Moves a playhead through a range of frames, and poses the nodes of one tree for it.
class ClipPlayer {
public:
    using EventHandler = std::function<void(const std::string& name)>;

    /// Takes on `root` and the nodes below it that come from the same plan. Nodes that go later are passed over.
    void bind(Node& root);
    /// The bound nodes' plan, or null.
    const TreePlan* tree() const { return m_tree.get(); }

    /// Poses the range's first frame. A loop rests once it has played for `kLoopRestFrames` and ends a round.
    void start(const FrameRange& range, bool looping);
    /// Poses a frame of the range, with no events.
    void seek(float frame);
    /// After binding other nodes: carries on from the playhead in their range of the same animation.
    void resume(const FrameRange& range);
    void stop();
    /// Takes back what the clip did to the nodes.
    void rest();

    /// Moves on, and reports the events on the way. Returns whether the range's end was reached, or gone round.
    /// A handler that starts or stops the player ends this step, which then returns false.
    bool advance(float frames, const EventHandler& onEvent);

    bool isPlaying() const { return m_playing; }
    float frame() const { return m_frame; }

private:
    void adopt(Node& node);
    const Clip* clip() const;
    bool moveTo(float frame, const EventHandler& onEvent);
    void pose();

    std::shared_ptr<const TreePlan> m_tree;
    std::vector<Weak<Node>> m_nodes;  ///< by index in the plan
    FrameRange m_range{{}, -1, 0, 0};
    float m_frame = 0;
    bool m_playing = false;
    bool m_looping = false;
    float m_played = 0;            ///< frames since the start
    bool m_frameReported = false;  ///< whether the events of the frame under the playhead have had their turn
    int m_changes = 0;             ///< counts starts and stops
};

}  // namespace engine
