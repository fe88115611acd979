/*
 * Runs queued requests one at a time: the front entry stays in the queue while its task works, and
 * its answer removes it and starts the next.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/curl/Transfer.h"

namespace engine {

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Callback callback) {
    m_waiting.push_back({std::move(request), std::move(callback)});
    if (!m_task.running()) sendNext();
}

void HttpClient::sendNext() {
    if (m_waiting.empty()) return;
    m_task = Task::start(
        [request = m_waiting.front().request](const std::stop_token& stop) { return transfer(request, stop); },
        [this](const HttpResponse& response) { answer(response); });
}

void HttpClient::answer(const HttpResponse& response) {
    // Moved out first, because the pop below destroys the entry that holds it.
    const Callback callback = std::move(m_waiting.front().callback);
    m_waiting.pop_front();
    sendNext();
    // Last, since the callback may destroy the client.
    if (callback) callback(response);
}

}  // namespace engine
