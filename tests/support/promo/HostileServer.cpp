/*
 * Runs a local HTTP server that misbehaves in one chosen way, to test how the game's promotion
 * download copes. The constructor prepares the files, binds a port, starts listening and sets a
 * watchdog; after that, handler threads read the prepared files without a lock. A request passes
 * the count limit first and is then answered according to the attack. Reaching the request limit,
 * running out of time and destruction all raise one stopping flag, which wakes paused handlers and
 * lets the watchdog close the server.
 */
#include "support/promo/HostileServer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "promo/rules/Xxtea.h"
#include "support/promo/PackServer.h"

namespace promo_support {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kHugeBytes = 500u << 20;
constexpr std::size_t kHeavyBytes = 30u << 20;
constexpr int kHeavyPacks = 6;
constexpr int kManyGames = 1500;
constexpr int kManyEntries = 2105;
// Both generated sizes are whole multiples of this: 500 MB is 8,000 chunks and 30 MB is 480.
constexpr std::size_t kChunk = 64u << 10;

std::string sealed(const std::string& plain) {
    return promo::xxtea_encrypt(plain, kKey);
}

/// Sets the 32-bit field at `offset` of every header that begins with `signature`.
void patchHeaders(std::string& zip, std::uint32_t signature, std::size_t offset, std::uint32_t value) {
    // Signatures are matched at any byte position, not by walking the archive's structure. The
    // bound keeps the four bytes written at `offset` inside the string.
    for (std::size_t at = 0; at + offset + 4 <= zip.size(); ++at) {
        std::uint32_t word = 0;
        // ZIP fields are little-endian, so the bytes 50 4b 03 04 read as 0x04034b50 whatever the
        // machine's own byte order.
        for (int i = 0; i < 4; ++i) word |= std::uint32_t(static_cast<unsigned char>(zip[at + i])) << (8 * i);
        if (word != signature) continue;
        for (int i = 0; i < 4; ++i) zip[at + offset + i] = static_cast<char>(value >> (8 * i));
    }
}

/// One entry of 4 MB of zeros, whose headers claim `claimed` bytes.
std::string zeroesClaiming(std::uint32_t claimed) {
    std::string zip = zipOf({{"zeroes.bin", std::string(4u << 20, '\0')}});
    // The uncompressed size stands at byte 22 of a local header and at byte 24 of a central
    // directory header. Both are changed so that the two agree on the false size.
    patchHeaders(zip, 0x04034b50, 22, claimed);
    patchHeaders(zip, 0x02014b50, 24, claimed);
    return zip;
}

std::string gamesConfig(const std::vector<std::string>& names) {
    std::vector<std::string> games;
    for (const std::string& name : names) games.push_back(game(name, 1, 1));
    return config(games, 2);
}

}  // namespace

std::string_view nameOf(Attack attack) {
    static const std::map<Attack, std::string_view> names = {
        {Attack::Silent, "Silent"},
        {Attack::Trickle, "Trickle"},
        {Attack::Huge, "Huge"},
        {Attack::BadJson, "BadJson"},
        {Attack::DeepJson, "DeepJson"},
        {Attack::Redirect, "Redirect"},
        {Attack::ZipBomb, "ZipBomb"},
        {Attack::LyingZip, "LyingZip"},
        {Attack::ManyEntries, "ManyEntries"},
        {Attack::Climbing, "Climbing"},
        {Attack::PlayersNames, "PlayersNames"},
        {Attack::ManyGames, "ManyGames"},
        {Attack::HeavyPacks, "HeavyPacks"},
    };
    // An attack missing from the map makes at() throw, so a new enumerator needs a row here.
    return names.at(attack);
}

struct HostileServer::Serving {
    Attack attack;
    Bounds bounds;
    httplib::Server server;
    int port = 0;
    // Guards `stopping`, and is the mutex that waits on `wake` release while they sleep.
    std::mutex mutex;
    /// The HTTP library's server shares a buffer of its own between the threads that send a body a part at a time, so
    /// only one of them sends at once.
    std::mutex sending;
    std::condition_variable wake;
    bool stopping = false;
    std::atomic<int> requests = 0;
    std::atomic<int> atOnce = 0;
    std::atomic<int> mostAtOnce = 0;
    std::atomic<bool> stopped = false;
    /// Plain files, enciphered as served, by their name under "pushad/".
    std::map<std::string, std::string> files;
    std::jthread listening;
    std::jthread watchdog;

    /// Waits up to `time`; false once the server is stopping.
    bool pause(std::chrono::milliseconds time) {
        std::unique_lock lock(mutex);
        // wait_for gives the value of the condition, so the result is true when the whole time
        // passed without a stop and false as soon as stopping is seen, even at the start.
        return !wake.wait_for(lock, time, [&] { return stopping; });
    }

    void stop() {
        {
            // Setting the flag under the mutex keeps a waiter from missing the wake-up between
            // testing the condition and going to sleep.
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
    }

    // Fills `files` in two passes: the first chooses the names and builds an ordinary
    // configuration and packs, the second overwrites the one entry that an attack spoils. The
    // order matters, as the ordinary entries would otherwise replace the spoiled ones. It must
    // finish before the server listens, because handlers read the map unlocked.
    void offer() {
        std::vector<std::string> names = {"A", "B"};
        switch (attack) {
            case Attack::PlayersNames: names = {"Game.dat", "preferences.txt", "standin", "zephyrnook.conf"}; break;
            case Attack::ManyGames:
                names.clear();
                for (int i = 0; i < kManyGames; ++i) names.push_back(fmt::format("Game{}", i));
                break;
            case Attack::HeavyPacks:
                names.clear();
                for (int i = 0; i < kHeavyPacks; ++i) names.push_back(fmt::format("Heavy{}", i));
                break;
            default: break;
        }
        files["config.json"] = sealed(gamesConfig(names));
        // One pack serves every game of many, so that making them takes no time.
        const std::string shared = attack == Attack::ManyGames ? sealed(zipOf(pack("Game"))) : std::string();
        for (const std::string& name : names) {
            std::string address = name + "_v1.zip";
            // Spaces become underscores in the address only; the configuration and the pack are
            // still made from the name as it is.
            std::replace(address.begin(), address.end(), ' ', '_');
            files[address] = shared.empty() ? sealed(zipOf(pack(name))) : shared;
        }
        switch (attack) {
            case Attack::BadJson:
                files["config.json"] = sealed(R"({"baseConfig": {"showNumber": 2}, "data": [{)");
                break;
            case Attack::DeepJson: {
                // Gives 524,272 brackets each way. With the ten characters around them the text is
                // 1,048,554 bytes, 22 short of 1 MB.
                const std::size_t depth = (1u << 20) / 2 - 16;
                files["config.json"] = sealed(R"({"data": )" + std::string(depth, '[') + std::string(depth, ']') + "}");
                break;
            }
            // Claims 3,221,225,472 bytes, 3 GB, for an entry that really unpacks to 4 MB.
            case Attack::ZipBomb: files["A_v1.zip"] = sealed(zeroesClaiming(0xC0000000u)); break;
            // The opposite lie: 1,000 bytes claimed for an entry of 4,194,304.
            case Attack::LyingZip: files["A_v1.zip"] = sealed(zeroesClaiming(1000)); break;
            case Attack::ManyEntries: {
                std::map<std::string, std::string> many = pack("A");
                // The loop runs until the map reaches the total, so the pack's ordinary entries
                // count towards the 2,105.
                for (int i = 0; many.size() < std::size_t(kManyEntries); ++i) many[fmt::format("f/{}.txt", i)] = "x";
                files["A_v1.zip"] = sealed(zipOf(many));
                break;
            }
            case Attack::Climbing: {
                std::map<std::string, std::string> climbing = pack("A");
                climbing["../../escaped.txt"] = "out";
                files["A_v1.zip"] = sealed(zipOf(climbing));
                break;
            }
            default: break;
        }
    }

    void answer(const std::string& name, const httplib::Request& request, httplib::Response& response) {
        const auto found = files.find(name);
        // Huge and HeavyPacks make bodies as they go, so a name without a prepared file is still
        // answered there; for the other attacks it is a 404.
        if (found == files.end() && attack != Attack::Huge && attack != Attack::HeavyPacks) {
            response.status = 404;
            return;
        }
        const std::string body = found == files.end() ? std::string() : found->second;
        switch (attack) {
            case Attack::Silent:
                // Holds the handler in steps of a second until the server stops, so a client gets
                // no answer before then.
                while (pause(1s)) {
                }
                response.status = 503;
                return;
            case Attack::Trickle:
                response.set_chunked_content_provider(
                    "application/octet-stream",
                    [this, body, sent = std::size_t(0)](std::size_t, httplib::DataSink& sink) mutable {
                        // The first byte goes at once and each later call waits a second, so a
                        // body of 60 bytes takes about a minute. The pause comes before the
                        // `sending` lock, so a waiting response does not hold up the others.
                        // Returning false breaks the response off when the server stops.
                        if (sent > 0 && !pause(1s)) return false;
                        const std::lock_guard lock(sending);
                        if (sent == body.size()) {
                            sink.done();
                            return true;
                        }
                        // `sent` lives in the closure between calls and `body` is a copy, because
                        // the library calls the provider after this method has returned.
                        return sink.write(body.data() + sent++, 1);
                    });
                return;
            case Attack::Huge:
            case Attack::HeavyPacks: {
                const std::size_t size = attack == Attack::Huge ? kHugeBytes : kHeavyBytes;
                const auto provide = [this, size](std::size_t offset, httplib::DataSink& sink) {
                    // Looking at the flag before every chunk lets a long transfer end soon after a
                    // stop instead of running to its full size.
                    if (stoppingNow() || offset >= size) return false;
                    static const std::string chunk(kChunk, 'z');
                    const std::lock_guard lock(sending);
                    return sink.write(chunk.data(), std::min(kChunk, size - offset));
                };
                // The configuration gives its length, the packs do not.
                if (name == "config.json" && attack == Attack::Huge) {
                    // With a length given, the library tracks the offset itself and passes it to
                    // the provider.
                    response.set_content_provider(size, "application/octet-stream",
                                                  [provide](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                                      return provide(offset, sink);
                                                  });
                } else if (name == "config.json") {
                    response.set_content(body, "application/octet-stream");
                } else {
                    response.set_chunked_content_provider(
                        "application/octet-stream",
                        [this, provide, size, offset = std::size_t(0)](std::size_t, httplib::DataSink& sink) mutable {
                            // The end is tested before `provide`, which returns false at that
                            // point and would break the response off instead of finishing it. A 30
                            // MB pack takes 480 calls with data, and the 481st ends it.
                            if (offset >= size) {
                                const std::lock_guard lock(sending);
                                sink.done();
                                return true;
                            }
                            if (!provide(offset, sink)) return false;
                            offset += kChunk;
                            return true;
                        });
                }
                return;
            }
            case Attack::Redirect:
                // The new address leads back to this server, where the handler's "elsewhere"
                // branch answers it, so a client that follows the redirect shows up as a further
                // request in the count.
                response.set_redirect(fmt::format("http://127.0.0.1:{}/elsewhere/{}", port, name), 302);
                return;
            case Attack::PlayersNames:
                // A while on each pack, so that downloads that run at once are seen at once.
                if (name != "config.json" && !pause(300ms)) return;
                response.set_content(body, "application/octet-stream");
                return;
            default: response.set_content(body, "application/octet-stream"); return;
        }
        (void)request;
    }

    bool stoppingNow() {
        const std::lock_guard lock(mutex);
        return stopping;
    }
};

// The order is fixed: files first, then the port, which url() and the redirects need, then the
// listening thread. The wait for is_running() means that requests can be made as soon as the
// constructor returns.
HostileServer::HostileServer(Attack attack, Bounds bounds) : m_serving(std::make_unique<Serving>()) {
    Serving& serving = *m_serving;
    serving.attack = attack;
    serving.bounds = bounds;
    serving.offer();
    serving.server.Get(R"(/(pushad|elsewhere)/(.*))",
                       [&serving](const httplib::Request& request, httplib::Response& response) {
                           const int count = ++serving.requests;
                           const int now = ++serving.atOnce;
                           int most = serving.mostAtOnce;
                           // Raises the maximum without a lock. A failed exchange loads the
                           // current value into `most`, so a thread that brings 3 stops once
                           // another has stored 5.
                           while (now > most && !serving.mostAtOnce.compare_exchange_weak(most, now)) {
                           }
                           // With a limit of 2,000, request 2,001 is the first to get a 503, and
                           // it also starts the shutdown. The handler only raises the flag here;
                           // closing the server is left to the watchdog's thread.
                           if (count > serving.bounds.requests) {
                               serving.stop();
                               response.status = 503;
                           } else if (request.matches[1] == "elsewhere") {
                               response.set_content("elsewhere", "text/plain");
                           } else {
                               serving.answer(request.matches[2], request, response);
                           }
                           // The count covers time spent in the handler. Bodies from a content
                           // provider are sent after it returns and are not included.
                           --serving.atOnce;
                       });
    serving.port = serving.server.bind_to_any_port("127.0.0.1");
    // listen_after_bind blocks until the server is stopped, so it needs a thread of its own.
    serving.listening = std::jthread([&serving] { serving.server.listen_after_bind(); });
    while (!serving.server.is_running()) std::this_thread::yield();
    serving.watchdog = std::jthread([&serving] {
        {
            std::unique_lock lock(serving.mutex);
            // Wakes at the time limit or at an earlier stop(), whichever comes first.
            serving.wake.wait_for(lock, std::chrono::duration<float>(serving.bounds.seconds),
                                  [&] { return serving.stopping; });
            // After a timeout nobody has set the flag yet, so it is set here; the notification
            // below then releases handlers that are still pausing.
            serving.stopping = true;
        }
        serving.wake.notify_all();
        serving.server.stop();
        // Set after the server's stop() has returned, so a test that sees true knows that the
        // closing call has been made.
        serving.stopped = true;
    });
}

HostileServer::~HostileServer() {
    // Each step lets the next one finish: the flag wakes the watchdog, the watchdog stops the
    // server, and that makes the listening thread return. Without the first call, the join would
    // last until the time limit.
    m_serving->stop();
    m_serving->watchdog.join();
    m_serving->listening.join();
}

std::string HostileServer::url() const {
    return fmt::format("http://127.0.0.1:{}/pushad/", m_serving->port);
}

int HostileServer::requests() const {
    return m_serving->requests;
}

int HostileServer::mostAtOnce() const {
    return m_serving->mostAtOnce;
}

bool HostileServer::stopped() const {
    return m_serving->stopped;
}

}  // namespace promo_support
