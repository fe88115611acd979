/*
 * Fetches a body on a worker task, hashes it as it arrives and reports one result. `fetch` passes
 * each part to a `Landing`, which holds it in memory or in a part file and gives it up only after
 * the status and the checksum have passed. On any other way out, the destructor of the landing
 * removes the part file. Progress travels apart from this: the worker writes shared counts and
 * posts to the stage, where the `Meter` shows them.
 */
#include "engine/net/Download.h"

#include <atomic>
#include <cctype>

#include <fmt/core.h>
#include <sha2.h>

#include "base/FileIO.h"
#include "engine/net/curl/Transfer.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

std::string hexOf(const std::uint8_t* digest, std::size_t size) {
    std::string text;
    for (std::size_t i = 0; i < size; ++i) text += fmt::format("{:02x}", digest[i]);
    return text;
}

// Only `expected` is lowered, because `actual` comes from `hexOf` in lower case. The cast matters,
// as `std::tolower` is undefined for negative values.
bool sameDigest(std::string_view expected, std::string_view actual) {
    if (expected.size() != actual.size()) return false;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(expected[i])) != actual[i]) return false;
    }
    return true;
}

/// The body's way to its place: a digest as it comes, and a file or a text to hold it.
class Landing {
public:
    explicit Landing(const DownloadRequest& request)
        : m_path(request.path), m_partPath(request.path.empty() ? "" : request.path + ".part") {
        SHA256Init(&m_digest);
    }
    // A copy would remove the same part file a second time.
    Landing(const Landing&) = delete;
    ~Landing() {
        m_file.close();
        // After a successful `keep` the path is empty, so nothing is removed.
        if (!m_partPath.empty()) (void)file::remove(m_partPath);
    }

    /// Makes the part file anew, for its owner alone: whatever stood at its name, a planted link included, is
    /// removed first, and a link that turns up before it opens is refused.
    std::string open() {
        // Without a path no file is opened, and that is how `write` and `keep` know that the body
        // stays in memory.
        if (m_partPath.empty()) return {};
        if (const Status made = file::writeNew(m_partPath, ""); !made) return made.error();
        const Result<std::size_t> opened = m_file.open(m_partPath);
        if (!opened) return opened.error();
        if (*opened != 0) return fmt::format("cannot write {}: another file took its place", m_partPath);
        return {};
    }

    bool write(std::string_view part) {
        SHA256Update(&m_digest, reinterpret_cast<const std::uint8_t*>(part.data()), part.size());
        if (!m_file.isOpen()) {
            m_body.append(part);
            return true;
        }
        const Status written = m_file.append(part);
        if (written) return true;
        // The sink can only be told yes or no, so the reason is kept here for `fetch` to report.
        m_writeError = written.error();
        return false;
    }

    std::string digest() {
        std::uint8_t digest[SHA256_DIGEST_LENGTH];
        // This finishes the context, so call `digest` once, after the last `write`.
        SHA256Final(digest, &m_digest);
        return hexOf(digest, sizeof digest);
    }

    /// Puts the file in its place; an error when it cannot. A link at the place is replaced, never followed.
    std::string keep() {
        if (!m_file.isOpen()) return {};
        m_file.close();
        if (const Status moved = file::rename(m_partPath, m_path); !moved) return moved.error();
        // Cleared only after the move; when the rename fails, the destructor still has the part
        // file to remove.
        m_partPath.clear();
        return {};
    }

    std::string takeBody() { return std::move(m_body); }
    const std::string& writeError() const { return m_writeError; }

private:
    std::string m_path;
    std::string m_partPath;
    file::Appender m_file;
    SHA2_CTX m_digest;
    std::string m_body;
    std::string m_writeError;
};

DownloadResult fetch(const DownloadRequest& request, const std::stop_token& stop, BodySink::Progress progress) {
    Landing landing(request);
    if (std::string error = landing.open(); !error.empty()) return {.error = std::move(error)};
    std::uint64_t received = 0;
    BodySink sink{.write =
                      [&](std::string_view part) {
                          received += part.size();
                          // The parts are counted as they come, and one that passes the limit is
                          // refused before it is written: with a limit of 100, parts of 60 and 50
                          // stop at 110 with 60 stored.
                          return received <= request.largestBytes && landing.write(part);
                      },
                  .progress = std::move(progress),
                  .largestBody = request.largestBytes,
                  .refusal = fmt::format("the body is longer than {} bytes", request.largestBytes)};
    const HttpRequest http{.url = request.url,
                           .headers = request.headers,
                           .timeoutSeconds = request.timeoutSeconds,
                           .connectSeconds = request.connectSeconds};
    const HttpResponse response = transfer(http, stop, sink);
    DownloadResult result{.status = response.status};
    // A failed write comes first, since its message names the cause and not just the broken
    // transfer. The digest is worked out last, when the body is known to have come with a good
    // status.
    if (!landing.writeError().empty()) {
        result.error = landing.writeError();
    } else if (!response.error.empty()) {
        result.error = response.error;
    } else if (!response.succeeded()) {
        result.error = fmt::format("the server answered {}", response.status);
    } else if (const std::string digest = landing.digest();
               !request.sha256.empty() && !sameDigest(request.sha256, digest)) {
        result.error = fmt::format("the body's checksum is {}, not {}", digest, request.sha256);
    } else {
        result.error = landing.keep();
        if (result.error.empty()) result.body = landing.takeBody();
    }
    return result;
}

}  // namespace

/// The latest progress, written by the worker and shown on the engine's thread, one tick at a time.
struct Download::Meter {
    struct Counts {
        std::atomic<std::uint64_t> received = 0;
        std::atomic<std::uint64_t> total = 0;
        std::atomic<bool> posted = false;
    };

    /// Touched only on the engine's thread.
    Progress progress;
    /// Shared with the worker, which never holds the meter itself.
    std::shared_ptr<Counts> counts = std::make_shared<Counts>();

    void show() const {
        // Cleared before the counts are read. The other way round, an update arriving between the
        // two would find `posted` still set, post nothing and might stay unshown.
        counts->posted = false;
        progress(counts->received, counts->total);
    }
};

Download::Download() = default;
Download::~Download() = default;

void Download::start(DownloadRequest request, Done done, Progress progress) {
    cancel();
    BodySink::Progress report;
    if (progress) {
        m_meter = std::make_shared<Meter>();
        m_meter->progress = std::move(progress);
        report = [counts = m_meter->counts, meter = std::weak_ptr(m_meter)](std::uint64_t received,
                                                                            std::uint64_t total) {
            // A report that changes nothing is dropped. The counts begin at 0, so a first report
            // of 0 of 0 is not shown either.
            if (counts->received == received && counts->total == total) return;
            counts->received = received;
            counts->total = total;
            // While a post is waiting, newer counts only overwrite the older ones, and `show`
            // reads the latest.
            if (counts->posted.exchange(true)) return;
            Stage::get().post([meter] {
                // The weak pointer turns a post that arrives after `cancel` into nothing. Once
                // locked, the meter lives through `show`, even if the handler cancels the
                // download.
                if (const std::shared_ptr<Meter> alive = meter.lock()) alive->show();
            });
        };
    }
    m_task = Task::start([request = std::move(request), report = std::move(report)](
                             const std::stop_token& stop) { return fetch(request, stop, report); },
                         [this, done = std::move(done)](const DownloadResult& result) {
                             // Dropped before `done` is called, so no progress follows the result,
                             // and a download that `done` starts keeps the meter it has just made.
                             m_meter.reset();
                             if (done) done(result);
                         });
}

void Download::cancel() {
    m_task.cancel();
    m_meter.reset();
}

// Hashes in one go what a `Landing` hashes in parts. The text has 64 digits, for empty input too.
std::string sha256Hex(std::string_view bytes) {
    SHA2_CTX context;
    SHA256Init(&context);
    SHA256Update(&context, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    std::uint8_t digest[SHA256_DIGEST_LENGTH];
    SHA256Final(digest, &context);
    return hexOf(digest, sizeof digest);
}

}  // namespace engine
