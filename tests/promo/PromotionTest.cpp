#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>
#include <minizip/zip.h>

#include "base/FileIO.h"
#include "base/TempFolder.h"
#include "core/config/Setting.h"
#include "engine/blueprint/Blueprint.h"
#include "engine/files/Files.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Label.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/VideoPlayer.h"
#include "engine/widgets/WebView.h"
#include "engine/window/HeadlessHost.h"
#include "promo/Promotion.h"
#include "promo/rules/Xxtea.h"
#include "support/LogCapture.h"

namespace promo {
namespace {

namespace fs = std::filesystem;

const std::string kKey = "qzrvtpwnk@62!";

/// A zip archive of the files, by name.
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
    zipClose(zip, nullptr);
    return *file::read(path);
}

/// A one-picture skeleton with its sheet and page, as a pack holds them under `stem`.
std::map<std::string, std::string> animation(const std::string& stem) {
    const TempFolder folder;
    const engine::Image page(8, 8, {0x4f, 0x8d, 0xf7, 255});
    EXPECT_TRUE(page.savePng(folder / "page.png"));
    engine::Blueprint blueprint;
    engine::TreePlan& tree = blueprint.trees.emplace_back();
    tree.name = "default";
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

std::string picture() {
    const TempFolder folder;
    EXPECT_TRUE(engine::Image(4, 4, {0xff, 0xc2, 0x3d, 255}).savePng(folder / "p.png"));
    return *file::read(folder / "p.png");
}

/// The files of a whole pack for a game.
std::map<std::string, std::string> pack(const std::string& name) {
    std::map<std::string, std::string> files = animation(name);
    files.merge(animation("small"));
    for (const char* image : {"bg.png", "close.png", "play.png", "pictures/tile.png", "videoplay.png"})
        files[image] = picture();
    files["page/index.html"] = "<html></html>";
    return files;
}

std::string game(const std::string& name, int version, int always = 0, const std::string& playable = "page/index.html",
                 const std::string& video = "") {
    return fmt::format(R"({{"name": "{}", "version": {}, "awaysShow": {}, "packageName": "pkg.{}",
        "iosAppID": "id{}", "nameSmall": "small", "playAnim": "", "bgImage": "bg.png", "playImage": "play.png",
        "closeImage": "close.png", "privacyImage": "", "scrollBgImage": "", "smallBgImage": "pictures/tile.png",
        "smallWH": 200, "widthOffset": 20, "bottomOffset": 10, "playable": "{}", "nameVideo": "{}",
        "videoDescript": "Hop along", "videoPlayImg": ""}})",
                       name, version, always, name, version, playable, video);
}

std::string config(const std::vector<std::string>& games, int showNumber = 3) {
    std::string data;
    for (const std::string& entry : games) data += (data.empty() ? "" : ",") + entry;
    return fmt::format(R"({{"baseConfig": {{"showNumber": {}, "openSmallAndroid": 1, "openFullScreenAndroid": 1}},
        "data": [{}]}})",
                       showNumber, data);
}

/// The promotion server on the loopback, serving "pushad/".
class Server {
public:
    Server() {
        m_server.Get(R"(/pushad/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(m_mutex);
            const std::string name = request.matches[1];
            m_asked.push_back(name);
            const auto found = m_files.find(name);
            if (found == m_files.end()) {
                response.status = 404;
                return;
            }
            response.set_content(found->second, "application/octet-stream");
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::jthread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::yield();
    }
    ~Server() { m_server.stop(); }

    std::string url() const { return fmt::format("http://127.0.0.1:{}/pushad/", m_port); }

    void put(const std::string& name, const std::string& plain) {
        const std::lock_guard lock(m_mutex);
        m_files[name] = xxtea_encrypt(plain, kKey);
    }
    void putConfig(const std::string& text) { put("config.json", text); }
    void putPack(const std::string& name, int version, const std::map<std::string, std::string>& files) {
        std::string address = name + "_v" + std::to_string(version) + ".zip";
        std::replace(address.begin(), address.end(), ' ', '_');
        put(address, zipOf(files));
    }

    /// What was asked for since the last call.
    std::vector<std::string> asked() {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_asked, {});
    }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::jthread m_thread;
    std::mutex m_mutex;
    std::map<std::string, std::string> m_files;
    std::vector<std::string> m_asked;
};

class PromotionTest : public testing::Test {
protected:
    PromotionTest() {
        (void)engine::files::openWritableFolder(folder.path());
        core::overrideSetting("promotion.url", server.url());
    }
    ~PromotionTest() override {
        HvPushAd::install(std::make_unique<HvPushAd>());
        core::clearOverriddenSettings();
        engine::Stage::get().clear();
    }

    /// Starts the module as a fresh start of the game would, and waits until it is ready or has given up.
    Promotion& start() {
        HvPushAd::install(std::make_unique<HvPushAd>());
        installPromotion();
        auto* module = dynamic_cast<Promotion*>(HvPushAd::GetInstance());
        EXPECT_TRUE(module);
        module->SetGameClickListener(
            [this](const std::string& package, const std::string&) { clicks.push_back(package); });
        module->SetGameCloseListener(
            [this](const std::string& package, const std::string&) { closes.push_back(package); });
        module->SetGameIsInstallAppListener(
            [this](const std::string& package) { return installed.count(package) > 0; });
        module->setlogLevel(1);
        module->Init();
        settle([&] { return !module->isUpdating(); });
        return *module;
    }

    /// Ticks until `condition` holds, on the wall clock: downloads and the worker take real time.
    void settle(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            host.tick();
        }
        EXPECT_TRUE(condition());
    }

    std::string path(const std::string& name) const { return folder / name; }

    TempFolder folder;
    Server server;
    engine::HeadlessHost host;
    std::vector<std::string> clicks, closes;
    std::set<std::string> installed;
};

TEST_F(PromotionTest, WithNoServerNamedNothingStartsAndNothingIsWritten) {
    core::overrideSetting("promotion.url", "");
    installPromotion();
    EXPECT_EQ(dynamic_cast<Promotion*>(HvPushAd::GetInstance()), nullptr);
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(PromotionTest, AnAddressThatIsNeitherHttpsNorThisMachineIsRefused) {
    const LogCapture log;
    core::overrideSetting("promotion.url", "http://promotions.example/pushad/");
    installPromotion();
    EXPECT_EQ(dynamic_cast<Promotion*>(HvPushAd::GetInstance()), nullptr);
    EXPECT_TRUE(log.contains("promotion.url"));
}

TEST_F(PromotionTest, AFirstStartFetchesEverythingThenOnlyTheConfigurationThenOnlyWhatChanged) {
    server.putConfig(config({game("Sky Hop", 1), game("Cube", 1)}));
    server.putPack("Sky Hop", 1, pack("Sky Hop"));
    server.putPack("Cube", 1, pack("Cube"));
    Promotion& first = start();
    EXPECT_TRUE(first.IsCanShow());
    auto asked = server.asked();
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{"Cube_v1.zip", "Sky_Hop_v1.zip", "config.json"}));
    EXPECT_TRUE(fs::exists(path("Sky Hop/Sky Hop.json")));
    EXPECT_TRUE(fs::exists(path("Cube/pictures/tile.png")));
    EXPECT_TRUE(fs::exists(path("config.json")));
    EXPECT_FALSE(fs::exists(path("Cube.zip")));
    EXPECT_FALSE(fs::exists(path("Cube_de.zip")));

    start();
    EXPECT_EQ(server.asked(), std::vector<std::string>{"config.json"});

    server.putConfig(config({game("Sky Hop", 1), game("Cube", 2)}));
    server.putPack("Cube", 2, pack("Cube"));
    EXPECT_TRUE(start().IsCanShow());
    EXPECT_EQ(server.asked(), (std::vector<std::string>{"config.json", "Cube_v2.zip"}));
}

TEST_F(PromotionTest, ThePlayablePageShowsTheCurrentGameAndItsMessagesReachTheListeners) {
    server.putConfig(config({game("Hop", 1, 1)}));
    server.putPack("Hop", 1, pack("Hop"));
    auto scene = engine::Node::create();
    engine::Stage::get().setScene(scene);
    host.tick();
    Promotion& module = start();
    ASSERT_TRUE(module.IsFullScreenCanShow());
    module.Show();
    auto* page = module.layer()->child<engine::WebView>("playable");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->url(), "file://" + path("Hop/page/index.html"));
    EXPECT_EQ(module.layer()->parent(), scene.get());

    const std::string prefix = std::string("ulitewebview://") + engine::WebView::kStandInPath;
    page->open(prefix + "click");
    page->open(prefix);
    page->open(prefix + "Close");
    EXPECT_EQ(clicks, (std::vector<std::string>{"pkg.Hop", "pkg.Hop", "pkg.Hop"}));
    page->open(prefix + "close");
    EXPECT_EQ(closes, std::vector<std::string>{"pkg.Hop"});
    page->open("https://elsewhere.example/close");
    page->open("ulitewebview://short");
    EXPECT_EQ(clicks.size(), 3u);
    EXPECT_EQ(closes.size(), 1u);
}

TEST_F(PromotionTest, EachRefreshPresentsTheNextAlwaysShownGameAndAnInstalledOneNever) {
    server.putConfig(config({game("A", 1, 1), game("B", 1, 1), game("C", 1, 1), game("D", 1)}, 3));
    for (const char* name : {"A", "B", "C", "D"}) server.putPack(name, 1, pack(name));
    installed = {"pkg.B"};
    Promotion& module = start();
    std::vector<std::string> presented;
    for (int showing = 0; showing < 4; ++showing) {
        ASSERT_TRUE(module.IsCanShow());
        presented.push_back(module.GetCurrentGameName());
        module.HideAndRefresh();
        EXPECT_FALSE(module.IsCanShow());
        module.HideAndRefresh();  // only logs while the refresh runs
        settle([&] { return module.IsCanShow(); });
    }
    EXPECT_EQ(presented, (std::vector<std::string>{"A", "C", "A", "C"}));
}

TEST_F(PromotionTest, TheFullPageBuildsFromAPackAndATileRebuildsItAroundThatGame) {
    server.putConfig(config({game("A", 1, 0, ""), game("B", 1, 0, ""), game("C", 1, 0, "")}));
    for (const char* name : {"A", "B", "C"}) server.putPack(name, 1, pack(name));
    Promotion& module = start();
    EXPECT_FALSE(module.IsFullScreenCanShow()) << "only a playable page stands in for an advertisement";
    ASSERT_TRUE(module.CreatePushAdGameLayer());
    const int before = module.showList()[module.currentIndex()];
    const int other = module.currentIndex() == 0 ? 1 : 0;
    module.OnClickGameSmall(other);
    EXPECT_EQ(module.currentIndex(), other);
    EXPECT_NE(module.showList()[module.currentIndex()], before);
}

TEST_F(PromotionTest, TheCardShowsTheAnimationOrLoopsTheVideo) {
    core::overrideSetting("standin.video_seconds", "2");
    server.putConfig(config({game("A", 1, 1, "", ""), game("V", 1, 1, "", "clip.mp4")}, 2));
    server.putPack("A", 1, pack("A"));
    server.putPack("V", 1, pack("V"));
    Promotion& module = start();
    const auto next = [&] {
        module.HideAndRefresh();
        settle([&] { return module.IsCanShow(); });
    };
    ASSERT_EQ(module.GetCurrentGameName(), "A");
    engine::Node* card = module.GetWindowGame(false);
    ASSERT_NE(card, nullptr);
    // The square of the tile's side, a margin round it, the play picture's row, two gaps and the top row.
    EXPECT_EQ(card->size(), Size(210, 200 + 4 + 10 + 10 + 20));
    EXPECT_EQ(card->find<engine::Label>("gameNameText")->text(), "A");

    next();
    ASSERT_EQ(module.GetCurrentGameName(), "V");
    engine::Node* video = module.GetWindowGame(true);
    ASSERT_NE(video, nullptr);
    auto* player = video->find<engine::VideoPlayer>("video");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->fileName(), path("V/clip.mp4"));
    auto scene = engine::Node::create();
    scene->addChild(engine::Ref<engine::Node>(video));
    engine::Stage::get().setScene(scene);
    host.wait(5);
    EXPECT_TRUE(player->isPlaying()) << "the clip starts again from its beginning when it ends";

    next();
    EXPECT_EQ(module.GetWindowGame(false), card) << "the one card is filled again for the next game";
    EXPECT_EQ(card->find<engine::Label>("gameNameText")->text(), "A");
}

TEST_F(PromotionTest, BadPacksLeaveNothingOutsideTheFolderNothingHalfUnpackedAndTheEarlierStateInForce) {
    server.putConfig(config({game("A", 1)}));
    server.putPack("A", 1, pack("A"));
    ASSERT_TRUE(start().IsCanShow());
    const std::string kept = *file::read(path("config.json"));

    const std::vector<std::pair<std::string, std::string>> bad = {
        {"climbs out", zipOf({{"../../escaped.txt", "x"}})},
        {"not a zip", "plain text"},
    };
    for (const auto& [why, bytes] : bad) {
        const LogCapture log;
        server.putConfig(config({game("A", 2)}));
        server.put("A_v2.zip", bytes);
        Promotion& module = start();
        EXPECT_FALSE(module.IsCanShow()) << why;
        EXPECT_EQ(*file::read(path("config.json")), kept) << why;
        EXPECT_TRUE(fs::exists(path("A/A.json"))) << why;
        EXPECT_FALSE(fs::exists(folder.path() + "/../escaped.txt")) << why;
        EXPECT_FALSE(fs::exists(path("escaped.txt"))) << why;
        EXPECT_FALSE(fs::exists(path("A_de.zip"))) << why;
        EXPECT_FALSE(fs::exists(path("A.zip"))) << why;
    }

    const LogCapture log;
    server.putConfig(config({game("../outside", 1)}));
    EXPECT_FALSE(start().IsCanShow());
    EXPECT_EQ(server.asked().back(), "config.json") << "nothing is fetched for a name that leaves the folder";
    EXPECT_EQ(*file::read(path("config.json")), kept);
}

TEST_F(PromotionTest, AConfigurationUnderAnotherKeyChangesNothing) {
    const LogCapture log;
    server.putConfig(config({game("A", 1)}));
    server.putPack("A", 1, pack("A"));
    ASSERT_TRUE(start().IsCanShow());
    server.put("config.json", "not enciphered at all");
    EXPECT_FALSE(start().IsCanShow());
    EXPECT_TRUE(fs::exists(path("config.json")));
}

}  // namespace
}  // namespace promo
