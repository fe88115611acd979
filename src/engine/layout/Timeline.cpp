/*
 * Drives a `ClipPlayer` from an endless action on the target node. Each `play` and `loop` ends in
 * `start`, which stops the earlier run, gives the player its range and runs the action; its ticks
 * reach `advance`, which moves the player and calls the handlers at a last frame. The action holds
 * a reference to the timeline until `stop` removes it by its tag.
 */
#include "engine/layout/Timeline.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/Log.h"

namespace engine {
namespace {

/// Each timeline stops only its own action. These tags lie far below any that the game uses.
int nextActionTag() {
    static int tag = std::numeric_limits<int>::min();
    return tag++;
}

}  // namespace

Timeline::Timeline(Node& target) : m_target(&target), m_actionTag(nextActionTag()) {
    m_player.bind(target);
}

void Timeline::play(float first, float last, Callback done) {
    start(first, last, false, std::move(done));
}

void Timeline::play(std::string_view range, Callback done) {
    const FrameRange frames = rangeNamed(range);
    start(frames.first, frames.last, false, std::move(done));
}

void Timeline::loop(float first, float last) {
    start(first, last, true, {});
}

void Timeline::loop(std::string_view range) {
    const FrameRange frames = rangeNamed(range);
    start(frames.first, frames.last, true, {});
}

void Timeline::show(float frame) {
    // The end of a named range is shown as that range leaves it, also when another starts there.
    float first = frame;
    if (m_player.tree()) {
        for (const FrameRange& range : m_player.tree()->ranges) {
            // With ranges 0 to 10 and 10 to 20, frame 10 is shown as the end of the first.
            if (range.last == frame) first = range.first;
        }
    }
    m_player.start({{}, 0, first, frame}, false);
    m_player.seek(frame);
    stop();
}

void Timeline::stop() {
    // The action may hold the last reference, so this one keeps the timeline alive until the
    // function returns.
    const Ref<Timeline> self = this;
    m_player.stop();
    m_done = nullptr;
    if (m_target) m_target->stopActions(m_actionTag);
}

bool Timeline::hasRange(std::string_view range) const {
    return m_player.tree() && m_player.tree()->findRange(range);
}

bool Timeline::isPlaying() const {
    return m_player.isPlaying() && m_target && m_target->hasActions(m_actionTag);
}

FrameRange Timeline::rangeNamed(std::string_view range) const {
    if (hasRange(range)) return *m_player.tree()->findRange(range);
    Log::error("the layout has no animation \"{}\"", range);
    // An unknown range becomes the current frame alone, so the picture does not jump.
    return {{}, 0, frame(), frame()};
}

void Timeline::start(float first, float last, bool looping, Callback done) {
    const Ref<Timeline> self = this;
    stop();
    if (!m_target) return;
    m_done = std::move(done);
    // A `last` before `first` is raised to it: 30 to 10 plays as 30 to 30.
    m_player.start({{}, 0, first, std::max(first, last)}, looping);

    const auto begin = [self](Action::Run&) -> Action::Step {
        return [self, before = 0.0](double elapsed) mutable {
            // `elapsed` counts from the action's start, so ticks at 0.10 and 0.15 seconds advance
            // the player by 0.05.
            self->advance(static_cast<float>(elapsed - std::exchange(before, elapsed)));
        };
    };
    m_target->run({std::numeric_limits<double>::infinity(), begin}, m_actionTag);
}

void Timeline::advance(float seconds) {
    // The handlers are copied, since they may replace themselves.
    if (!m_player.advance(seconds * m_speed * kFramesPerSecond, ClipPlayer::EventHandler(m_onEvent))) return;
    // Taken out before `stop`, which clears `m_done`, and before the call, so that `done` can
    // start another range with a callback of its own.
    const Callback done = std::exchange(m_done, nullptr);
    const Callback onLastFrame = m_onLastFrame;
    if (!m_player.isPlaying()) stop();
    if (done) done();
    if (onLastFrame) onLastFrame();
}

}  // namespace engine
