/*
 * Moves the game on tick by tick and decides which scene is entered, shown and dropped. `setScene`
 * only stores a request in `m_next`; `tick` acts on it last, after posted work, schedules and the
 * running fade, so a new fade starts from zero. `changeScene` then holds the old scene in
 * `m_leaving` until its fade has passed. The mailbox has a lock because `post` may come from other
 * threads.
 */
#include "engine/scene/Stage.h"

#include <cmath>
#include <mutex>

#include "base/Clock.h"
#include "engine/scene/Input.h"
#include "engine/scene/Schedule.h"

namespace engine {

struct Stage::Mailbox {
    std::mutex mutex;
    std::vector<std::function<void()>> work;
    std::function<void()> wake;

    // Swaps the queue out so that work runs without the lock: work that posts again does not
    // deadlock, and waits for the next tick.
    std::vector<std::function<void()>> take() {
        const std::lock_guard lock(mutex);
        return std::exchange(work, {});
    }
};

// Never destroyed: the host empties it with `clear` while the game's singletons still stand.
Stage& Stage::get() {
    static Stage& stage = *new Stage;
    return stage;
}

Stage::Stage() : m_overlay(Node::create()), m_input(std::make_unique<Input>()), m_mailbox(std::make_unique<Mailbox>()) {
    m_overlay->setName("overlay");
    m_overlay->setSize(m_size);
    m_overlay->enter();
}

void Stage::setSize(Size size) {
    m_size = size;
    m_overlay->setSize(size);
}

void Stage::setDesignHeight(float height) {
    setSize({std::round(height * m_frameSize.width / m_frameSize.height), height});
}

void Stage::setScene(Ref<Node> scene, float fadeSeconds, Color through) {
    m_next = std::move(scene);
    m_nextFade = {fadeSeconds, through};
}

void Stage::post(std::function<void()> work) {
    const std::lock_guard lock(m_mailbox->mutex);
    m_mailbox->work.push_back(std::move(work));
    // Called with the mutex held, so `wake` must not itself call `post` or `setWakeOnPost`.
    if (m_mailbox->wake) m_mailbox->wake();
}

void Stage::setWakeOnPost(std::function<void()> wake) {
    const std::lock_guard lock(m_mailbox->mutex);
    m_mailbox->wake = std::move(wake);
}

void Stage::tick(float seconds) {
    m_time += seconds;
    Clock::advance(seconds);
    for (const auto& work : m_mailbox->take()) {
        const CallScope scope;
        work();
    }
    Schedule::tickAll(seconds);

    if (m_leaving) {
        m_fade.elapsed += seconds;
        if (hasPassed(m_fade.elapsed, m_fade.seconds)) retire(std::move(m_leaving));
        requestRedraw();
    }
    if (m_next) changeScene();
}

std::optional<int> Stage::ticksUntilTimer() const {
    return Schedule::ticksUntilTimer();
}

void Stage::changeScene() {
    m_input->cancelTouches();
    // There is room for one leaving scene, so a change in mid-fade drops the older one at once.
    retire(std::move(m_leaving));
    m_leaving = std::exchange(m_scene, std::move(m_next));
    m_fade = m_nextFade;
    if (m_fade.seconds <= 0) retire(std::move(m_leaving));

    const CallScope scope;
    m_scene->setSize(m_size);
    m_scene->enter();
    requestRedraw();
}

void Stage::retire(Ref<Node> scene) {
    if (!scene) return;
    const CallScope scope;
    scene->removeFromParent();
    scene->exit();
    CallScope::releaseLater(scene);
}

void Stage::clear() {
    m_input->cancelTouches();
    m_next = nullptr;
    retire(std::move(m_leaving));
    retire(std::move(m_scene));
    m_overlay->removeAllChildren();
    m_overlay->stopSchedule();
    m_mailbox->take();
    m_quitRequested = false;
    requestRedraw();
}

Node* Stage::shownScene() const {
    return m_leaving && m_fade.elapsed < m_fade.seconds / 2 ? m_leaving.get() : m_scene.get();
}

Color Stage::fadeCover() const {
    // Climbs to 1 at half-way and falls again: 0.25 s into a 1 s fade gives 1 - |0.5 - 1| = 0.5,
    // alpha 128. `changeScene` keeps no leaving scene when `seconds` is 0 or less, so the division
    // is sound.
    const double depth = m_leaving ? 1 - std::abs(2 * m_fade.elapsed / m_fade.seconds - 1) : 0;
    return m_fade.through.withAlpha(static_cast<int>(std::lround(255 * depth)));
}

}  // namespace engine
