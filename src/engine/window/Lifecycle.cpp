/*
 * Passes start, background changes and close on to the application, each under a CallScope, and
 * keeps the shared stage in step.
 */
#include "engine/window/Lifecycle.h"

#include "base/Memory.h"
#include "engine/scene/Input.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"

namespace engine {

Status Lifecycle::start(Application& application) {
    keepAllocatorLean();
    const CallScope scope;
    Status started = application.start();
    // Kept only on success, so an application that failed to start gets no later calls.
    if (started) m_application = &application;
    return started;
}

void Lifecycle::setInBackground(bool inBackground) {
    if (std::exchange(m_inBackground, inBackground) == inBackground) return;
    Stage::get().input().cancelTouches();
    Stage::get().requestRedraw();
    if (inBackground) notify(kEnteredBackground);
    if (!m_application) return;
    const CallScope scope;
    inBackground ? m_application->enterBackground() : m_application->enterForeground();
}

void Lifecycle::close() {
    Stage::get().input().cancelTouches();
    // The pointer is cleared before the call, so a second close(), even one made from within it,
    // does not reach the application again.
    if (Application* application = std::exchange(m_application, nullptr)) {
        const CallScope scope;
        application->close();
    }
    Stage::get().clear();
    m_inBackground = false;
}

}  // namespace engine
