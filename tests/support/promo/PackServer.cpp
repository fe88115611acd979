/*
 * Makes promotion packs in memory and serves them over HTTP on the loopback. `animation` and
 * `pack` give maps from file name to bytes, `putPack` zips such a map, and `put` enciphers the
 * result into the table that the request handler reads. That table and the list of names asked for
 * are shared between the test and the answering threads under one mutex. The answering threads
 * belong to a pool that fork handlers bring to rest, so that the process can be copied while the
 * server runs.
 */
#include "support/promo/PackServer.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>
#include <minizip/zip.h>
#include <pthread.h>

#include "base/FileIO.h"
#include "base/TempFolder.h"
#include "engine/blueprint/Blueprint.h"
#include "engine/graphics/Image.h"
#include "promo/rules/Xxtea.h"

namespace promo_support {
namespace {

std::string picture(Color color) {
    const TempFolder folder;
    if (!engine::Image(4, 4, color).savePng(folder / "p.png")) return {};
    return *file::read(folder / "p.png");
}

}  // namespace

// The archive is built in a temporary file that goes with `folder`, so the result is a copy of its
// bytes. Entries follow the order of the map, by name.
std::string zipOf(const std::map<std::string, std::string>& files) {
    const TempFolder folder;
    const std::string path = folder / "pack.zip";
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, bytes] : files) {
        zipOpenNewFileInZip64(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                              Z_DEFAULT_COMPRESSION, 0);
        zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size()));
        zipCloseFileInZip(zip);
    }
    // Closing writes the archive's central directory, by which readers find the entries, so the
    // file is read back only afterwards.
    zipClose(zip, nullptr);
    return *file::read(path);
}

std::map<std::string, std::string> animation(const std::string& stem) {
    const TempFolder folder;
    const engine::Image page(8, 8, {0x4f, 0x8d, 0xf7, 255});
    (void)page.savePng(folder / "page.png");
    engine::Blueprint blueprint;
    engine::TreePlan& tree = blueprint.trees.emplace_back();
    tree.name = "default";
    // An empty root goes in first as node 0, so that the sprite becomes node 1, the index that the
    // track below names.
    tree.nodes.push_back({});
    engine::NodePlan& sprite = tree.nodes.emplace_back();
    sprite.kind = engine::NodePlan::Kind::Sprite;
    sprite.parent = 0;
    sprite.name = "hero";
    sprite.sources[0] = stem + "_hero";
    engine::Clip& clip = tree.clips.emplace_back();
    clip.tracks.push_back({.node = 1, .channel = engine::Channel::X, .keys = {{0, 0}, {30, 40}}});
    tree.ranges.push_back({.name = "animation", .clip = 0, .first = 0, .last = 30});
    return {{stem + ".json", blueprint.encode()},
            {stem + ".atlas", "texture " + stem + ".png 1\nframe " + stem + "_hero 0 0 8 8 0 0 8 8\n"},
            {stem + ".png", *file::read(folder / "page.png")}};
}

std::map<std::string, std::string> pack(const std::string& name) {
    std::map<std::string, std::string> files = animation(name);
    // `merge` keeps the names already present, so a game called "small" has one animation instead
    // of two.
    files.merge(animation("small"));
    for (const char* image : {"bg.png", "close.png", "play.png", "pictures/tile.png", "videoplay.png"}) {
        files[image] = picture({0xff, 0xc2, 0x3d, 255});
    }
    files["page/index.html"] = "<html></html>";
    return files;
}

std::string game(const std::string& name, int version, int always, const std::string& playable,
                 const std::string& video) {
    // Doubled braces come out single. Name and version each go in twice: "hop" at version 2 gets
    // the package "pkg.hop" and the id "id2". Values are not escaped, so a quote or a backslash in
    // one would break the JSON.
    return fmt::format(R"({{"name": "{}", "version": {}, "awaysShow": {}, "packageName": "pkg.{}",
        "iosAppID": "id{}", "nameSmall": "small", "playAnim": "", "bgImage": "bg.png", "playImage": "play.png",
        "closeImage": "close.png", "privacyImage": "", "scrollBgImage": "", "smallBgImage": "pictures/tile.png",
        "smallWH": 200, "widthOffset": 20, "bottomOffset": 10, "playable": "{}", "nameVideo": "{}",
        "videoDescript": "Hop along", "videoPlayImg": ""}})",
                       name, version, always, name, version, playable, video);
}

std::string config(const std::vector<std::string>& games, int showNumber) {
    std::string data;
    // No comma is added while `data` is still empty; without games the list is `[]`.
    for (const std::string& entry : games) data += (data.empty() ? "" : ",") + entry;
    return fmt::format(R"({{"baseConfig": {{"showNumber": {}, "openSmallAndroid": 1, "openFullScreenAndroid": 1}},
        "data": [{}]}})",
                       showNumber, data);
}

namespace {

/// Answers on threads of its own, and holds them still while the process is copied. Under the address sanitizer,
/// whose allocator takes no care of a fork, a copy made while one of them allocated would inherit the allocator's
/// lock taken and wait on it for ever; a test's game is such a copy.
class QuietPool : public httplib::TaskQueue {
public:
    explicit QuietPool(int threads) {
        for (int i = 0; i < threads; ++i) m_threads.emplace_back([this] { work(); });
        {
            std::unique_lock lock(m_mutex);
            // The pool joins the live ones only when its threads have all reached their wait, so a
            // fork handler never meets one that is still starting.
            m_changed.wait(lock, [&] { return m_waiting == m_threads.size(); });
        }
        const std::lock_guard all(pools().mutex);
        pools().live.push_back(this);
    }
    QuietPool(const QuietPool&) = delete;
    QuietPool& operator=(const QuietPool&) = delete;
    ~QuietPool() override { shutdown(); }

    void enqueue(std::function<void()> job) override {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        // Workers, the constructor and `holdAll` wait on this one variable for different things,
        // so waking a single waiter could pick one that has no use for the job.
        m_changed.notify_all();
    }

    // Leaves the list of live pools first, so that later forks pass this pool by, then lets the
    // threads finish the jobs still queued and joins them. A second call, as from the destructor,
    // finds nothing to erase and nothing to join.
    void shutdown() override {
        {
            const std::lock_guard all(pools().mutex);
            std::erase(pools().live, this);
        }
        {
            const std::lock_guard lock(m_mutex);
            m_ending = true;
            m_changed.notify_all();
        }
        for (std::thread& thread : m_threads) {
            if (thread.joinable()) thread.join();
        }
    }

private:
    struct Pools {
        std::mutex mutex;
        std::vector<QuietPool*> live;
    };

    /// Every pool that serves, each waited for and held before a fork and let go after it.
    static Pools& pools() {
        // Made once, on first use, which also registers the fork handlers once. It is never
        // deleted, because the handlers cannot be unregistered and may run until the process ends.
        static Pools* const pools = [] {
            pthread_atfork(&holdAll, &releaseAll, &releaseAll);
            return new Pools;
        }();
        return *pools;
    }

    // Runs in the forking thread just before the copy. A job must not fork, as its own thread
    // would never count as waiting.
    static void holdAll() {
        pools().mutex.lock();
        for (QuietPool* pool : pools().live) {
            std::unique_lock lock(pool->m_mutex);
            // Both conditions are needed: just after `enqueue` there is a job while the threads it
            // woke still count as waiting.
            pool->m_changed.wait(lock,
                                 [&] { return pool->m_jobs.empty() && pool->m_waiting == pool->m_threads.size(); });
            // Gives up the lock object without unlocking, so the mutex stays held across the fork
            // and no worker can leave its wait.
            lock.release();
        }
    }

    // Runs after the fork in parent and child alike, on the thread that took the locks. The list's
    // own mutex goes last, so the pools unlocked are exactly those that were locked.
    static void releaseAll() {
        for (QuietPool* pool : pools().live) pool->m_mutex.unlock();
        pools().mutex.unlock();
    }

    void work() {
        std::unique_lock lock(m_mutex);
        while (true) {
            // With jobs left over, the count rises and falls again under the same lock, so nobody
            // sees this thread as idle in between.
            ++m_waiting;
            m_changed.notify_all();
            m_changed.wait(lock, [&] { return m_ending || !m_jobs.empty(); });
            --m_waiting;
            // The wait ends without a job only when the pool is ending; queued jobs are still
            // taken before that.
            if (m_jobs.empty()) return;
            std::function<void()> job = std::move(m_jobs.front());
            m_jobs.pop_front();
            lock.unlock();
            job();
            // What the answer kept goes before this thread counts as waiting again.
            job = nullptr;
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_jobs;
    std::vector<std::thread> m_threads;
    std::size_t m_waiting = 0;
    bool m_ending = false;
};

// A connection occupies one thread, so this is how many can be answered at once; others wait in
// the queue.
constexpr int kAnsweringThreads = 8;

}  // namespace

// `mutex` guards `files` and `asked`. `pooled` is atomic because the listening thread sets it
// while the constructor polls it, and `port` is settled before that thread starts.
struct Server::Serving {
    httplib::Server server;
    std::atomic<bool> pooled = false;
    int port = 0;
    std::jthread thread;
    std::mutex mutex;
    std::map<std::string, std::string> files;
    std::vector<std::string> asked;
};

Server::Server() : m_serving(std::make_unique<Serving>()) {
    Serving& serving = *m_serving;
    serving.server.Get(R"(/pushad/(.*))", [&serving](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(serving.mutex);
        const std::string name = request.matches[1];
        // Noted before the lookup, so names that end in a 404 are reported by `asked` too.
        serving.asked.push_back(name);
        const auto found = serving.files.find(name);
        if (found == serving.files.end()) {
            response.status = 404;
            return;
        }
        response.set_content(found->second, "application/octet-stream");
    });
    serving.server.new_task_queue = [&serving] {
        auto* pool = new QuietPool(kAnsweringThreads);
        // Set after the pool's constructor has returned, when its threads exist and the fork
        // handlers know of it.
        serving.pooled = true;
        return pool;
    };
    // Binding here rather than on the new thread means that `url` has its port as soon as the
    // constructor returns.
    serving.port = serving.server.bind_to_any_port("127.0.0.1");
    serving.thread = std::jthread([&serving] { serving.server.listen_after_bind(); });
    // The server counts as running before it has made its threads, which a fork must not cut short.
    while (!serving.server.is_running() || !serving.pooled) std::this_thread::yield();
}

Server::~Server() {
    // Makes `listen_after_bind` return; without it the joining destructor of `thread` would wait
    // for ever.
    m_serving->server.stop();
}

std::string Server::url() const {
    return fmt::format("http://127.0.0.1:{}/pushad/", m_serving->port);
}

void Server::put(const std::string& name, const std::string& plain) {
    const std::lock_guard lock(m_serving->mutex);
    m_serving->files[name] = promo::xxtea_encrypt(plain, kKey);
}

void Server::putPack(const std::string& name, int version, const std::map<std::string, std::string>& files) {
    std::string address = name + "_v" + std::to_string(version) + ".zip";
    // "Hop Along" at version 2 is offered as "Hop_Along_v2.zip".
    std::replace(address.begin(), address.end(), ' ', '_');
    put(address, zipOf(files));
}

std::vector<std::string> Server::asked() {
    const std::lock_guard lock(m_serving->mutex);
    return std::exchange(m_serving->asked, {});
}

}  // namespace promo_support
