#pragma once

#include <deque>
#include <functional>
#include <map>
#include <mutex>

#include "platform/wire/Natives.h"

namespace platform {

/// Takes the Java side's reports on any thread and runs their handlers on the engine's, in order of arrival.
class ResultInbox {
public:
    using Handler = std::function<void(const sdk::Arguments&)>;

    /// Gives a native method its handler. Reports of methods without one are dropped.
    void on(sdk::Native method, Handler handler);
    void on(sdk::Native method, std::function<void()> handler);

    /// Starts taking reports.
    void open();

    /// Handles the reports that have arrived. The next tick does this by itself.
    void drain();

private:
    std::map<sdk::Native, Handler> m_handlers;
    std::mutex m_mutex;
    std::deque<sdk::Report> m_reports;
};

}  // namespace platform
