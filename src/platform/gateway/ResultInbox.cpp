/*
 * Carries reports from the threads that deliver them to the engine's: the sink queues each one
 * under the mutex and posts a drain to the stage, which looks up the handlers.
 */
#include "platform/gateway/ResultInbox.h"

#include "engine/scene/Stage.h"

namespace platform {

void ResultInbox::on(sdk::Native method, Handler handler) {
    m_handlers[method] = std::move(handler);
}

void ResultInbox::on(sdk::Native method, std::function<void()> handler) {
    m_handlers[method] = [handler = std::move(handler)](const sdk::Arguments&) { handler(); };
}

void ResultInbox::open() {
    sdk::setReportSink([this, stage = &engine::Stage::get()](sdk::Report report) {
        const std::lock_guard lock(m_mutex);
        m_reports.push_back(std::move(report));
        stage->post([this] { drain(); });
    });
}

void ResultInbox::drain() {
    // The swap empties the queue under the lock, and the handlers run after its release, so a slow
    // one does not hold up the sink. A drain posted for a report already taken finds nothing.
    std::deque<sdk::Report> reports;
    {
        const std::lock_guard lock(m_mutex);
        reports.swap(m_reports);
    }
    for (const sdk::Report& report : reports) {
        const auto handler = m_handlers.find(report.method);
        if (handler != m_handlers.end()) handler->second(report.arguments);
    }
}

}  // namespace platform
