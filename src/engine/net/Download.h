#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Task.h"

namespace engine {

struct DownloadRequest {
    /// Only http and https are spoken, and redirects are not followed.
    std::string url;
    /// Each as "Name: value".
    std::vector<std::string> headers;
    /// Where the body goes; empty keeps it in memory. It is written to this path with ".part" added, and renamed in
    /// place only once it is whole and checked, so the path never holds a part of it.
    std::string path;
    /// A longer body is refused, whatever its headers claim.
    std::uint64_t largestBytes = 16u << 20;
    /// For the whole download, and for making the connection.
    float timeoutSeconds = 120;
    float connectSeconds = 30;
    /// The SHA-256 of the body in hexadecimal; empty checks nothing.
    std::string sha256;
};

struct DownloadResult {
    /// 0 when no answer came.
    int status = 0;
    /// The body, when it was kept in memory and all went well.
    std::string body;
    /// Why it failed; empty when the body is whole, checked and in its place.
    std::string error;

    bool succeeded() const { return error.empty(); }
};

/// Fetches one body on a task, to memory or to a file, and answers on the engine's thread. Only an answer of 2xx
/// succeeds. Keep it as a member of what wants the body: destroying or cancelling it stops the transfer, removes the
/// partial file and calls nothing more.
class Download {
public:
    using Done = std::function<void(const DownloadResult&)>;
    /// Bytes so far and in all, the whole 0 while the server has not said. At most once a tick.
    using Progress = std::function<void(std::uint64_t received, std::uint64_t total)>;

    Download();
    ~Download();

    /// In place of one under way, which is cancelled.
    void start(DownloadRequest request, Done done, Progress progress = {});
    void cancel();
    bool running() const { return m_task.running(); }

private:
    struct Meter;

    std::shared_ptr<Meter> m_meter;
    Task m_task;
};

/// The SHA-256 of `bytes` in lower-case hexadecimal.
std::string sha256Hex(std::string_view bytes);

}  // namespace engine
