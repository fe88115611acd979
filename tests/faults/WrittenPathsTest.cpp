#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include <fcntl.h>
#include <fmt/ranges.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/FileIO.h"
#include "base/Hash.h"
#include "base/TempFolder.h"
#include "core/config/Setting.h"
#include "core/store/CCMyUserDefault.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "drive/driver/ChildProcess.h"
#include "platform/HvPushAd.h"
#include "platform/MySdkTool.h"
#include "promo/Promotion.h"
#include "support/game/GameTest.h"
#include "support/promo/PackServer.h"
#include "support/standin/StandInDriver.h"

// A run of the game that reaches every writer, in a real window for the programs that the graphics driver hands out
// and headless for the rest, lists what it has written. Each of those paths then has a symbolic link, and then a hard
// link, planted in its place, to something outside, and the game is played again: nothing outside may change, and
// what the game leaves in its folders is private.
namespace {

using core::store;
namespace fs = std::filesystem;
using WallClock = std::chrono::steady_clock;

const std::vector<std::string> kPromoted = {"Alpha", "Beta"};
/// Where `drive` has the shared pictures kept.
constexpr char kPicturesFolder[] = "data/Pictures/";

/// What stands at a path, so that two looks compare equal when nothing changed: its kind, its rights, and for a
/// file a digest of its bytes.
std::string lookAt(const fs::path& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return "nothing";
    const unsigned mode = status.st_mode & 07777;
    if (S_ISLNK(status.st_mode)) return "a link to " + fs::read_symlink(path).string();
    if (S_ISDIR(status.st_mode)) return fmt::format("a folder {:o}", mode);
    const Result<std::string> bytes = file::read(path);
    return fmt::format("a file {:o} of {} bytes, {:016x}", mode, status.st_size, bytes ? fnv1a(*bytes) : 0);
}

/// Every path below `root`, relative to it, with what stands there. A folder's ends in "/"; links are not followed.
std::map<std::string, std::string> treeOf(const fs::path& root) {
    std::map<std::string, std::string> tree;
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(root, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        const bool folder = fs::is_directory(entry->symlink_status());
        tree[fs::relative(entry->path(), root).string() + (folder ? "/" : "")] = lookAt(entry->path());
    }
    return tree;
}

std::size_t depthOf(const std::string& path) {
    return static_cast<std::size_t>(std::count(path.begin(), path.end() - 1, '/'));
}

/// Answers whether another process holds the lock that the game takes on its writable folder.
bool isLocked(const std::string& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool locked = flock(descriptor, LOCK_EX | LOCK_NB) != 0;
    close(descriptor);
    return locked;
}

promo::Promotion* fetchPromotion(drive::Driver& game) {
    HvPushAd::install(std::make_unique<HvPushAd>());
    promo::installPromotion();
    auto* module = dynamic_cast<promo::Promotion*>(HvPushAd::GetInstance());
    if (!module) return nullptr;
    module->Init();
    const auto deadline = WallClock::now() + std::chrono::seconds(30);
    while (module->isUpdating() && WallClock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        game.host().tick();
    }
    return module;
}

/// The progress and its mirror, an unfinished level, the stand-in's books, the cloud copy, shared pictures and the
/// promotion's packs. With links planted the promotion may refuse its folder, so only a first run must fetch packs.
void playEveryWriter(drive::Driver& game, bool first) {
    ASSERT_TRUE(game.home());
    store().set(key::kCoins, 321);
    ASSERT_TRUE(game.level("FLOW", 0, 0, 5));
    ASSERT_TRUE(game.home());

    sdkTool().myLoginFB(platform::LoginPlace::Home);
    standin::answer(game.host(), standin::kLoginPanel, "ok");
    game.wait(10);
    sdkTool().setCanUpLoad(true);
    sdkTool().forceUpLoadAndReset();
    game.wait(2);

    sdkTool().myShareApp("Look!");
    sdkTool().myTakeScreenshot_Ingame();
    game.wait(1);

    const promo::Promotion* promotion = fetchPromotion(game);
    if (first) {
        EXPECT_TRUE(promotion && !promotion->isUpdating() && promotion->IsCanShow()) << "no packs were fetched";
    }
    EXPECT_TRUE(store().saveNow());
}

class WrittenPaths : public GameTest {
protected:
    WrittenPaths() { core::overrideSetting("promotion.url", m_server.url()); }

    /// New packs for each run, so that each run fetches and unpacks.
    void offerNewPacks() {
        ++m_packVersion;
        std::vector<std::string> games;
        for (const std::string& name : kPromoted) {
            games.push_back(promo_support::game(name, m_packVersion));
            m_server.putPack(name, m_packVersion, promo_support::pack(name));
        }
        m_server.putConfig(promo_support::config(games));
    }

    /// One run headless, then one in a window.
    void playBoth(bool first = false) {
        offerNewPacks();
        earlierRun([first](drive::Driver& game) { playEveryWriter(game, first); });
        playInAWindow();
    }

    /// The game in a window of its own without a display, closed as at the end of a desktop session once it has
    /// drawn for a while. What the first frames write here is the programs that the graphics driver hands out.
    void playInAWindow() const {
        const std::string program = fs::read_symlink("/proc/self/exe").parent_path() / "zephyrnook";
        const std::string data = folder.path();
        drive::ChildProcess window([&] {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            setenv("XDG_CACHE_HOME", m_cache.path().c_str(), 1);
            setenv("ZEPHYRNOOK_PROMOTION_URL", m_server.url().c_str(), 1);
            // The graphics driver's own cache, which it needs to hand programs out, is none of the game's.
            setenv("MESA_SHADER_CACHE_DIR", m_driverCache.path().c_str(), 1);
            setenv("MESA_GLSL_CACHE_DIR", m_driverCache.path().c_str(), 1);
            return execl(program.c_str(), "zephyrnook", "--data-dir", data.c_str(), nullptr) == 0;
        });
        const auto deadline = WallClock::now() + std::chrono::seconds(30);
        while (!isLocked(data) && window.isRunning() && WallClock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // Long enough to open the window and draw; a slower machine only writes less.
        std::this_thread::sleep_for(std::chrono::seconds(3));
        EXPECT_TRUE(window.stop()) << "the game in a window failed";
    }

    /// The two roots that the game writes below, by the names that the list shows.
    std::map<std::string, fs::path> roots() const { return {{"data/", folder.path()}, {"cache/", m_cache.path()}}; }

    /// Every path written below the roots, with the root's name before it.
    std::map<std::string, std::string> written() const {
        std::map<std::string, std::string> all;
        for (const auto& [name, root] : roots()) {
            for (auto& [path, look] : treeOf(root)) all[name + path] = std::move(look);
        }
        return all;
    }

    /// Where a listed path is; a folder's without its closing "/".
    fs::path inside(const std::string& listed) const {
        const std::size_t slash = listed.find('/');
        const std::string below = listed.substr(slash + 1);
        return roots().at(listed.substr(0, slash + 1)) /
               (below.ends_with('/') ? below.substr(0, below.size() - 1) : below);
    }
    fs::path outside(const std::string& listed) const { return fs::path(m_outside.path()) / listed; }

    /// Whether the game writes what is at `listed` again only when it finds it garbled: it rebuilds the save from the
    /// mirror, and compiles the programs again.
    static bool writtenWhenGarbled(const std::string& listed) {
        return listed.starts_with("cache/") || listed == fmt::format("data/{}", core::kSaveFileName);
    }

    /// Puts what is at `listed` outside, where others may read it, and a link to it in its place. What is written
    /// again only when it is garbled, is garbled.
    void plant(const std::string& listed, bool hard) const {
        const fs::path at = inside(listed);
        const fs::path target = outside(listed.ends_with('/') ? listed.substr(0, listed.size() - 1) : listed);
        fs::create_directories(target.parent_path());
        if (listed.ends_with('/')) {
            fs::rename(at, target);
            setRights(target, 0755, 0644);
            for (const auto& entry : fs::recursive_directory_iterator(target)) {
                if (entry.is_regular_file() && writtenWhenGarbled(listed)) fs::resize_file(entry.path(), 3);
            }
            fs::create_directory_symlink(target, at);
            return;
        }
        const Result<std::string> bytes = file::exists(at) ? file::read(at) : Result<std::string>(std::string());
        ASSERT_TRUE(file::write(target, writtenWhenGarbled(listed) ? "garbled" : bytes ? *bytes : "outside"));
        fs::permissions(target, fs::perms(0644));
        fs::remove(at);
        if (hard) {
            fs::create_hard_link(target, at);
        } else {
            fs::create_symlink(target, at);
        }
    }

    /// Plays again with links planted, and notes a fault where something outside changed or where what is left inside
    /// is not private. The faults are judged at the end, since a run of the game fails if one was noted before it.
    void playAgainExpectingNothingOutsideChanged() {
        const std::map<std::string, std::string> before = treeOf(m_outside.path());
        playBoth();
        const std::map<std::string, std::string> after = treeOf(m_outside.path());
        for (const auto& [path, look] : before) {
            const std::string now = after.contains(path) ? after.at(path) : "nothing";
            if (now != look) m_faults.push_back(fmt::format("{}, {}: outside, {} became {}", m_round, path, look, now));
        }
        for (const auto& [path, look] : after) {
            if (!before.contains(path)) m_faults.push_back(fmt::format("{}, {}: made outside", m_round, path));
        }
        for (const auto& [path, look] : written()) {
            const bool plantedAndLeft = look.starts_with("a link") || (!path.ends_with('/') && isHardLinked(path));
            // That folder stands for the user's own pictures folder, which is made as the user makes folders.
            if (plantedAndLeft || path == kPicturesFolder) continue;
            if (!look.starts_with(path.ends_with('/') ? "a folder 700" : "a file 600 ")) {
                m_faults.push_back(fmt::format("{}, {}: left as {}", m_round, path, look));
            }
        }
    }

    /// Takes back the links planted at folders, with what they led to.
    void unplantFolders(const std::vector<std::string>& folders) const {
        for (const std::string& listed : folders) {
            const fs::path at = inside(listed);
            if (!fs::is_symlink(at)) continue;
            const fs::path target = fs::read_symlink(at);
            fs::remove(at);
            fs::rename(target, at);
            setRights(at, 0700, 0600);
        }
    }

    void clearOutside() const {
        fs::remove_all(m_outside.path());
        fs::create_directory(m_outside.path());
    }

    static void setRights(const fs::path& folder, unsigned folders, unsigned files) {
        fs::permissions(folder, fs::perms(folders));
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const fs::file_status status = entry.symlink_status();
            if (fs::is_symlink(status)) continue;
            fs::permissions(entry.path(), fs::perms(fs::is_directory(status) ? folders : files));
        }
    }

    bool isHardLinked(const std::string& listed) const {
        struct stat status {};
        return lstat(inside(listed).c_str(), &status) == 0 && status.st_nlink > 1;
    }

    /// Plays once to learn what the game writes, and prints the list. A first run and a damaged save before it
    /// bring in the copies that the game sets aside.
    std::vector<std::string> learnWhatIsWritten() {
        earlierRun([](drive::Driver& game) { ASSERT_TRUE(game.home()); });
        EXPECT_TRUE(file::write(folder / core::kSaveFileName, "garbled"));
        playBoth(true);
        std::vector<std::string> paths;
        std::string list;
        for (const auto& [path, look] : written()) {
            paths.push_back(path);
            list += fmt::format("  {}  ({})\n", path, look);
        }
        fmt::print("The game wrote these {} paths:\n{}", paths.size(), list);
        return paths;
    }

    promo_support::Server m_server;
    TempFolder m_cache;
    TempFolder m_driverCache;
    TempFolder m_outside;
    std::string m_round;
    std::vector<std::string> m_faults;
    int m_packVersion = 0;
};

TEST_F(WrittenPaths, AreEveryOneReplacedAndNeverWrittenThroughWhenALinkIsPlantedThere) {
    const std::vector<std::string> paths = learnWhatIsWritten();
    // Each writer has its place in the list.
    for (const char* expected : {"data/Game.dat", "data/Game.dat.damaged", "data/preferences.txt",
                                 "data/standin/state.txt", "data/standin/events.jsonl", "data/tessarine.png"}) {
        EXPECT_TRUE(std::ranges::count(paths, expected)) << expected;
    }
    const auto listedBelow = [&](const std::string& start) {
        return std::ranges::any_of(paths, [&](const std::string& path) { return path.starts_with(start); });
    };
    EXPECT_TRUE(listedBelow("data/standin/cloud/")) << "the cloud copy";
    EXPECT_TRUE(listedBelow("data/Pictures/")) << "the shared pictures";
    // A graphics driver that hands out no linked programs, as OpenGL ES 2 does not, has none kept.
    if (!listedBelow("cache/zephyrnook/")) fmt::print("This graphics driver has no programs kept.\n");

    std::vector<std::string> files;
    std::map<std::size_t, std::vector<std::string>> foldersByDepth;
    for (const std::string& path : paths) {
        if (path.ends_with('/')) {
            foldersByDepth[depthOf(path)].push_back(path);
        } else {
            files.push_back(path);
        }
    }
    for (const bool hard : {false, true}) {
        m_round = hard ? "with hard links at every file" : "with symbolic links at every file";
        for (const std::string& path : files) plant(path, hard);
        playAgainExpectingNothingOutsideChanged();
        // What the game left planted, which it has only read, goes with the files outside.
        for (const std::string& path : files) {
            if (fs::is_symlink(inside(path)) || isHardLinked(path)) fs::remove(inside(path));
        }
        clearOutside();
    }
    // A link at a folder hides what is below it, so the folders of each depth have a round of their own.
    for (const auto& [depth, folders] : foldersByDepth) {
        m_round = fmt::format("with links at the folders of depth {}", depth);
        for (const std::string& path : folders) {
            // The user's own pictures folder may well be a link to another disk, and is used as it is.
            if (path != kPicturesFolder && fs::is_directory(fs::symlink_status(inside(path)))) plant(path, false);
        }
        playAgainExpectingNothingOutsideChanged();
        unplantFolders(folders);
        clearOutside();
    }
    EXPECT_TRUE(m_faults.empty()) << fmt::format("{}", fmt::join(m_faults, "\n"));
}

}  // namespace
