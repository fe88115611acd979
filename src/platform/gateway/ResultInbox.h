#pragma once

#include <deque>
#include <functional>
#include <map>
#include <mutex>

#include "engine/scene/Notifications.h"
#include "platform/wire/Natives.h"

namespace platform {

/// Takes the Java side's reports on any thread and runs their handlers on the engine's, in order of arrival.
class ResultInbox {
public:
    using Handler = std::function<void(const sdk::Arguments&)>;

    /// Gives a native method its handler. Reports of methods without one are dropped.
    void on(sdk::Native method, Handler handler);
    void on(sdk::Native method, std::function<void()> handler);

    /// Starts taking reports, for the rest of the run.
    void open();

    /// Handles the reports that have arrived. This happens by itself: on the next tick, and before the application
    /// resumes or closes, as no tick comes between.
    void drain();

private:
    std::map<sdk::Native, Handler> m_handlers;
    std::mutex m_mutex;
    std::deque<sdk::Report> m_reports;
    engine::Subscription m_resuming;
    engine::Subscription m_closing;
};

} // namespace platform
