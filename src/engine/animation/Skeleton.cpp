/*
 * Shows a skeleton file as a node and plays its named animations. Each skin is a tree of its own,
 * built under a body node and bound to one clip player, so changing the skin swaps the body while
 * the player keeps its playhead. Updates move the player on, call the handlers and then start
 * queued animations. They are switched off once nothing plays or waits, so whatever starts or
 * queues an animation has to switch them on again.
 */
#include "engine/animation/Skeleton.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/animation/NodeBuilder.h"
#include "engine/scene/Time.h"

namespace engine {

Ref<Skeleton> Skeleton::create(const std::string& file, float scale) {
    Ref<Skeleton> skeleton = make<Skeleton>();
    skeleton->m_file = file;
    skeleton->m_bodyScale = scale;
    skeleton->m_blueprint = loadBlueprint(file);
    skeleton->setCascadeColor(true);
    if (skeleton->m_blueprint) skeleton->wear(skeleton->m_blueprint->trees.front());
    return skeleton;
}

Result<Ref<Skeleton>> Skeleton::load(const std::string& path, float scale) {
    if (const auto checked = readBlueprint(path); !checked) return checked.failure();
    return create(path, scale);
}

bool Skeleton::setSkin(std::string_view name) {
    if (!m_blueprint) return false;
    const auto skin = std::ranges::find(m_blueprint->trees, name, &TreePlan::name);
    if (skin == m_blueprint->trees.end()) return false;
    // The skin already worn is not built again, which would throw away its nodes.
    if (&*skin != m_player.tree()) wear(*skin);
    return true;
}

std::string_view Skeleton::skin() const {
    return m_player.tree() ? std::string_view(m_player.tree()->name) : std::string_view();
}

// The skin must belong to the skeleton's blueprint. Binding comes before resuming, because the
// range is looked up in the new tree and posed on the new nodes.
void Skeleton::wear(const TreePlan& skin) {
    if (m_body) m_body->removeFromParent();
    m_body = Node::create();
    m_body->setScale(m_bodyScale);
    m_player.bind(*m_body->addChild(buildTree(m_blueprint, skin)));
    m_body->forEachNode([](Node& part) {
        // A part with a colour of its own would hand that down too.
        if (!part.origin() || !part.origin()->plan().filled) part.setCascadeColor(true);
    });
    addChild(m_body, -1);

    const FrameRange* range = findAnimation(m_animation);
    // A skin that lacks the current animation gets a range with no clip, which poses nothing.
    m_player.resume(range ? *range : FrameRange{{}, -1, 0, 0});
}

const FrameRange* Skeleton::findAnimation(std::string_view name) const {
    return m_player.tree() ? m_player.tree()->findRange(name) : nullptr;
}

bool Skeleton::hasAnimation(std::string_view name) const {
    return findAnimation(name) != nullptr;
}

bool Skeleton::checkAnimation(std::string_view name) const {
    // A missing file has been logged already.
    if (m_blueprint && !hasAnimation(name)) Log::error("{} has no animation \"{}\"", m_file, name);
    return hasAnimation(name);
}

float Skeleton::duration(std::string_view name) const {
    const FrameRange* range = findAnimation(name);
    return range ? range->last / kFramesPerSecond : 0;
}

void Skeleton::play(std::string_view name, bool loop) {
    if (!checkAnimation(name)) return;
    m_queue.clear();
    begin({std::string(name), loop, 0});
}

void Skeleton::queue(std::string_view name, bool loop, float delay) {
    if (!checkAnimation(name)) return;
    m_queue.push_back({std::string(name), loop, delay});
    // An idle skeleton starts a lone entry at once. One with a delay waits for update to count the
    // time.
    if (!isPlaying() && m_queue.size() == 1 && delay <= 0) beginQueued();
    setUpdating(true);
}

void Skeleton::stop() {
    m_queue.clear();
    m_player.stop();
}

void Skeleton::begin(const Queued& next) {
    const FrameRange* range = findAnimation(next.name);
    if (!range) return;
    m_animation = next.name;
    m_elapsed = 0;
    ++m_starts;
    // The old clip is taken back before the new one starts; otherwise, parts that the new clip
    // does not move would keep their last pose.
    m_player.rest();
    m_player.start(*range, next.loop);
    setUpdating(true);
}

void Skeleton::beginQueued() {
    // Taken out of the queue before it starts, as begin holds only a reference to it. The queue
    // must not be empty.
    const Queued next = std::move(m_queue.front());
    m_queue.pop_front();
    begin(next);
}

void Skeleton::onEnter() {
    if (isPlaying() || !m_queue.empty()) setUpdating(true);
}

void Skeleton::update(float seconds) {
    // Tells below whether a handler has started another animation, in which case the queue waits
    // for a later update.
    const int starts = m_starts;
    m_elapsed += seconds * m_timeScale;
    // The handlers are copied, since they may replace themselves.
    const bool completed = m_player.advance(seconds * m_timeScale * kFramesPerSecond, Handler(m_onEvent));
    // The name is copied, since the handler may start another animation and so change it.
    if (completed && m_onComplete) std::invoke(Handler(m_onComplete), std::string(m_animation));

    if (!m_queue.empty() && starts == m_starts) {
        const float delay = m_queue.front().delay;
        // The delay is counted in scaled time: 2 seconds at a speed of 0.5 take 4 real ones.
        // Without a delay, a loop gives way at the end of its round.
        if (delay > 0 ? hasPassed(m_elapsed, delay) : completed || !isPlaying()) beginQueued();
    }
    if (!isPlaying() && m_queue.empty()) setUpdating(false);
}

}  // namespace engine
