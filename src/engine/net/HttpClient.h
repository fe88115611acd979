#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Task.h"

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };

    /// Only http and https are spoken.
    std::string url;
    Method method = Method::Get;
    /// Each as "Name: value".
    std::vector<std::string> headers;
    std::string body;
    /// For the whole exchange, and for making the connection.
    float timeoutSeconds = 30;
    float connectSeconds = 30;
};

struct HttpResponse {
    /// 0 when no answer came; `error` then says why.
    int status = 0;
    std::string body;
    std::string error;

    bool succeeded() const { return status >= 200 && status < 300; }
};

/// Sends requests in turn, each on a task, and answers on the engine's thread. Certificates are checked, and redirects
/// are not followed, so that headers reach only the host they were meant for.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    /// Abandons what is under way; no callback runs afterwards.
    ~HttpClient();

    /// The callback is only ever touched on the engine's thread, and may be empty.
    void send(HttpRequest request, Callback callback);

private:
    struct Waiting {
        HttpRequest request;
        Callback callback;
    };

    void sendNext();
    void answer(const HttpResponse& response);

    /// The one under way first; answers come in the order of the requests.
    std::deque<Waiting> m_waiting;
    Task m_task;
};

}  // namespace engine
