/*
 * Plays one range of a clip on the nodes of a built tree. Binding finds the nodes, starting or
 * seeking puts the playhead down, and each step forward poses the nodes first and then reports the
 * events that it passed. A pose asks each track for its value and writes that to the track's node.
 * Event handlers may call back into the player, so a count of changes tells a running step that it
 * has been overtaken.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/NodeBuilder.h"
#include "engine/widgets/LoadingBar.h"

namespace engine {
namespace {

/// Summed ticks fall just short of the frame that they stand for.
constexpr float kFrameTolerance = 0.01f;

// Moves the node by the change in its shift only. When the shift goes from 20 to 35, a node at 100
// goes to 115, and one that the game has moved to 130 goes to 145.
void shift(Node& node, int axis, float value) {
    Vec2 position = node.position();
    position[axis] += value - std::exchange(node.origin()->shift[axis], value);
    node.setPosition(position);
}

void drive(Node& node, Channel channel, float value) {
    const NodePlan& plan = node.origin()->plan();
    const std::vector<std::string>& words = node.origin()->tree->words;
    switch (channel) {
        case Channel::X: return shift(node, 0, value);
        case Channel::Y: return shift(node, 1, value);
        case Channel::Rotation: return node.setRotation(plan.rotation + value);
        case Channel::ScaleX: return node.setScale({plan.scale.x * value, node.scale().y});
        case Channel::ScaleY: return node.setScale({node.scale().x, plan.scale.y * value});
        case Channel::Alpha: return node.setOpacity(static_cast<int>(std::lround(plan.alpha * value * 255)));
        // Planned children are placed from their parent's size, so they have to follow when it
        // changes.
        case Channel::Width: node.setSize({std::max(0.f, value), node.size().height}); return placeChildren(node);
        case Channel::Height: node.setSize({node.size().width, std::max(0.f, value)}); return placeChildren(node);
        case Channel::Color: return paint(node, Color::hex(static_cast<std::uint32_t>(value)));
        case Channel::Visible: return node.setVisible(value != 0);
        case Channel::Picture: return setPicture(node, words[static_cast<int>(value)]);
        case Channel::Text: return setCaption(node, words[static_cast<int>(value)]);
        case Channel::Percent:
            if (auto* bar = dynamic_cast<LoadingBar*>(&node)) bar->setPercent(value);
    }
}

}  // namespace

// A root without an origin leaves no tree, and then posing does nothing. The playhead and range
// stay as they are, so resume or start must follow before the next step.
void ClipPlayer::bind(Node& root) {
    m_tree = root.origin() ? root.origin()->tree : nullptr;
    m_nodes.assign(m_tree ? m_tree->nodes.size() : 0, {});
    if (m_tree) adopt(root);
}

// A node of another tree ends the search along with all below it, but one without an origin is
// searched through, since planned nodes may hang under it.
void ClipPlayer::adopt(Node& node) {
    const NodeOrigin* origin = node.origin();
    if (origin && origin->tree != m_tree) return;
    if (origin) {
        // Another copy of the same layout, put inside this one, has its own timeline.
        if (m_nodes[origin->index]) return;
        m_nodes[origin->index] = &node;
    }
    for (const Ref<Node>& child : node.children()) adopt(*child);
}

void ClipPlayer::start(const FrameRange& range, bool looping) {
    // A range that starts where the last one ended, often from that frame's event, must not report the event again.
    m_frameReported = m_frameReported && range.clip == m_range.clip && range.first == m_frame &&
                      m_frame == m_range.last && range.last > range.first;
    m_range = range;
    m_frame = range.first;
    // A loop needs a range longer than nothing, because advance divides by its length.
    m_looping = looping && range.last > range.first;
    m_playing = true;
    m_played = 0;
    ++m_changes;
    pose();
}

void ClipPlayer::seek(float frame) {
    m_frame = std::clamp(frame, m_range.first, std::max(m_range.first, m_range.last));
    m_frameReported = false;
    ++m_changes;
    pose();
}

void ClipPlayer::resume(const FrameRange& range) {
    m_range = range;
    m_frame = std::min(m_frame, range.last);
    m_looping = m_looping && range.last > range.first;
    pose();
}

void ClipPlayer::stop() {
    m_playing = false;
    ++m_changes;
}

// The playhead stops at the range's last frame first, so that the events up to there are reported
// before a loop goes round.
bool ClipPlayer::advance(float frames, const EventHandler& onEvent) {
    if (!m_playing || frames <= 0) return false;
    m_played += frames;
    const float target = m_frame + frames;
    if (target < m_range.last - kFrameTolerance) {
        moveTo(target, onEvent);
        return false;
    }
    if (!moveTo(m_range.last, onEvent)) return false;
    if (m_played >= kLoopRestFrames) m_looping = false;
    m_playing = m_looping;
    if (!m_looping) return true;

    // In a range from 0 to 30, a step of 5 from frame 28 aims at 33: the events up to 30 are
    // reported, then the playhead goes back to 0 and on to 3. Clearing the flag lets an event on
    // frame 0 have its turn in each round.
    const float beyond = std::fmod(std::max(0.f, target - m_range.last), m_range.last - m_range.first);
    m_frame = m_range.first;
    m_frameReported = false;
    return moveTo(m_range.first + beyond, onEvent);
}

bool ClipPlayer::moveTo(float frame, const EventHandler& onEvent) {
    const float from = std::exchange(m_frame, frame);
    // An event on the starting frame counts only if it has not been reported: from frame 10,
    // events after 10.01 are due if it has, and after 9.99 if not.
    const float after = std::exchange(m_frameReported, true) ? from + kFrameTolerance : from - kFrameTolerance;
    pose();
    if (!clip() || !onEvent) return true;

    // A handler may bind other nodes, which lets go of this plan.
    const std::shared_ptr<const TreePlan> tree = m_tree;
    const int changes = m_changes;
    for (const FrameEvent& event : clip()->events) {
        if (event.frame <= after || event.frame > frame + kFrameTolerance) continue;
        onEvent(event.name);
        // A start, seek or stop in the handler has moved the player on, so the remaining events
        // are dropped. Binding and resuming do not count as changes, and the old clip's events
        // then run to their end.
        if (m_changes != changes) return false;
    }
    return true;
}

const Clip* ClipPlayer::clip() const {
    return m_tree && m_range.clip >= 0 && m_range.clip < std::ssize(m_tree->clips) ? &m_tree->clips[m_range.clip]
                                                                                   : nullptr;
}

void ClipPlayer::pose() {
    if (!clip()) return;
    // A range of a single frame is both first and last, and is read from its starting side.
    const auto side = m_frame == m_range.last && m_frame > m_range.first ? Track::Side::Ending : Track::Side::Starting;
    for (const Track& track : clip()->tracks) {
        if (Node* node = m_nodes[track.node].get()) drive(*node, track.channel, track.valueAt(m_frame, side));
    }
}

// Drives all the clip's tracks to their rest values, including those that the current range never
// changes. The playhead stays where it is.
void ClipPlayer::rest() {
    if (!clip()) return;
    for (const Track& track : clip()->tracks) {
        if (Node* node = m_nodes[track.node].get()) drive(*node, track.channel, track.rest);
    }
}

}  // namespace engine
