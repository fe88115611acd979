#include "engine/net/HttpClient.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/net/curl/Transfer.h"
#include "engine/scene/Stage.h"

namespace engine {

class HttpClient::Worker {
public:
    void send(HttpRequest request, Callback callback) {
        m_callbacks->push_back(std::move(callback));
        const std::lock_guard lock(m_mutex);
        m_requests.push_back(std::move(request));
        m_wake.notify_one();
    }

private:
    /// In the order of the requests, which is also the order of the answers.
    using Callbacks = std::deque<Callback>;

    void serve(const std::stop_token& stop) {
        std::unique_lock lock(m_mutex);
        while (m_wake.wait(lock, stop, [this] { return !m_requests.empty(); }) && !stop.stop_requested()) {
            const HttpRequest request = std::move(m_requests.front());
            m_requests.pop_front();
            lock.unlock();
            answer(transfer(request, stop));
            lock.lock();
        }
    }

    void answer(HttpResponse response) {
        Stage::get().post([waiting = std::weak_ptr(m_callbacks), response = std::move(response)] {
            const auto callbacks = waiting.lock();
            if (!callbacks) return;
            const Callback callback = std::move(callbacks->front());
            callbacks->pop_front();
            if (callback) callback(response);
        });
    }

    const std::shared_ptr<Callbacks> m_callbacks = std::make_shared<Callbacks>();
    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::deque<HttpRequest> m_requests;
    std::jthread m_thread{[this](const std::stop_token& stop) { serve(stop); }};
};

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Callback callback) {
    if (!m_worker) m_worker = std::make_unique<Worker>();
    m_worker->send(std::move(request), std::move(callback));
}

}  // namespace engine
