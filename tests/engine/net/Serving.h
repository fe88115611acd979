#pragma once

#include <string>
#include <string_view>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>

namespace engine {

/// Runs a server on a free loopback port for as long as it lives.
class Serving {
public:
    explicit Serving(httplib::Server& server) : m_server(server), m_port(server.bind_to_any_port("127.0.0.1")) {
        m_thread = std::jthread([&server] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Serving() { m_server.stop(); }

    std::string url(std::string_view scheme, std::string_view path = "") const {
        return fmt::format("{}://127.0.0.1:{}/{}", scheme, m_port, path);
    }

private:
    httplib::Server& m_server;
    int m_port;
    std::jthread m_thread;
};

}  // namespace engine
