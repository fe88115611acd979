#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "base/FileIO.h"
#include "base/TempFolder.h"
#include "core/config/Setting.h"
#include "engine/files/Files.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Label.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/VideoPlayer.h"
#include "engine/widgets/WebView.h"
#include "engine/window/HeadlessHost.h"
#include "promo/Promotion.h"
#include "promo/rules/Packs.h"
#include "support/LogCapture.h"
#include "support/promo/HostileServer.h"
#include "support/promo/PackServer.h"

namespace promo {
namespace {

namespace fs = std::filesystem;

using promo_support::config;
using promo_support::game;
using promo_support::pack;
using promo_support::Server;
using promo_support::zipOf;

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

    /// In the module's folder.
    std::string path(const std::string& name) const { return folder / ("promotion/" + name); }
    /// In a pack's folder.
    std::string packPath(const std::string& name) const { return folder / ("promotion/packs/" + name); }
    bool nothingIncoming() const { return fs::is_empty(path("incoming")); }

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
    for (const std::string url : {"http://promotions.example/pushad/", "http://127.0.0.1:1@promotions.example/pushad/",
                                  "http://127.0.0.1@127.0.0.1:1/pushad/", "https://name:key@promotions.example/"}) {
        const LogCapture log;
        core::overrideSetting("promotion.url", url);
        installPromotion();
        EXPECT_EQ(dynamic_cast<Promotion*>(HvPushAd::GetInstance()), nullptr) << url;
        EXPECT_TRUE(log.contains("promotion.url")) << url;
    }
}

TEST_F(PromotionTest, GamesNamedAfterThePlayersFilesLeaveThemByteForByte) {
    const std::map<std::string, std::string> players = {
        {"Game.dat", std::string("\x01\x02"
                                 "enciphered progress")},
        {"preferences.txt", "ui_coins#4321\nzzzz#zzzz\n"},
        {"zephyrnook.conf", "standin.online = on\n"},
        {"standin/state.txt", "orders 3\n"},
    };
    ASSERT_TRUE(file::makeFolder(folder / "standin"));
    for (const auto& [name, bytes] : players) ASSERT_TRUE(file::write(folder / name, bytes));
    std::vector<std::string> games;
    for (const char* name : {"Game.dat", "preferences.txt", "standin", "zephyrnook.conf", "config.json", "packs",
                             "loopshow.txt", "incoming"}) {
        games.push_back(game(name, 1, 1));
        server.putPack(name, 1, pack(name));
    }
    server.putConfig(config(games, 8));
    Promotion& module = start();
    EXPECT_TRUE(module.IsCanShow());
    for (const auto& [name, bytes] : players) {
        const Result<std::string> now = file::read(folder / name);
        EXPECT_TRUE(now && *now == bytes) << name;
    }
    EXPECT_TRUE(fs::exists(packPath("Game.dat/Game.dat.json")));
    EXPECT_TRUE(fs::exists(packPath("config.json/config.json.json")));
    EXPECT_TRUE(fs::is_regular_file(path("config.json")));
    EXPECT_TRUE(fs::is_regular_file(path("loopshow.txt")));
}

TEST_F(PromotionTest, EverythingItWritesIsPrivateAndNothingIsWrittenThroughALink) {
    const std::string outside = folder / "outside.txt";
    ASSERT_TRUE(file::write(outside, "the player's"));
    ASSERT_TRUE(file::makeFolder(path("incoming")));
    fs::create_hard_link(outside, path("loopshow.txt"));
    fs::create_hard_link(outside, path("awaysshow.txt"));
    fs::create_symlink(outside, path("incoming/A.zip.part"));
    server.putConfig(config({game("A", 1, 1), game("B", 1, 1)}, 1));
    server.putPack("A", 1, pack("A"));
    server.putPack("B", 1, pack("B"));
    ASSERT_TRUE(start().IsCanShow());
    EXPECT_EQ(*file::read(outside), "the player's");
    EXPECT_EQ(*file::read(path("awaysshow.txt")), "1");
    for (const auto& entry : fs::recursive_directory_iterator(path(""))) {
        const auto rights = entry.symlink_status().permissions();
        EXPECT_EQ(rights, entry.is_directory() ? fs::perms(0700) : fs::perms(0600)) << entry.path();
        EXPECT_FALSE(entry.is_symlink()) << entry.path();
    }
    EXPECT_EQ(fs::status(path("")).permissions(), fs::perms(0700));
}

TEST_F(PromotionTest, ARotationFileThatIsALinkIsNeverReadThrough) {
    // A rotation read from the file moves the next one written on by one, so "1" read through the link gives "2".
    const std::string outside = folder / "outside.txt";
    ASSERT_TRUE(file::makeFolder(path("")));
    server.putPack("A", 1, pack("A"));
    server.putPack("B", 1, pack("B"));
    for (const auto& [name, showNumber] : {std::pair{"awaysshow.txt", 1}, {"loopshow.txt", 2}}) {
        ASSERT_TRUE(file::write(outside, "1"));
        fs::remove(path(name));
        fs::create_symlink(outside, path(name));
        server.putConfig(config({game("A", 1, 1), game("B", 1, 1)}, showNumber));
        const LogCapture log;
        ASSERT_TRUE(start().IsCanShow()) << name;
        EXPECT_TRUE(log.contains(std::string(name) + " is a link")) << name;
        EXPECT_EQ(*file::read(outside), "1") << name;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path(name)))) << name;
        EXPECT_EQ(*file::read(path(name)), "1") << name << " was read through its link";
    }
}

TEST_F(PromotionTest, AFailedUpdateRemovesWhatItBroughtAndTheOffPromotionLeavesNothing) {
    server.putConfig(config({game("A", 1)}));
    server.putPack("A", 1, pack("A"));
    ASSERT_TRUE(start().IsCanShow());
    // B and C arrive and D does not, so the update fails.
    const LogCapture log;
    server.putConfig(config({game("A", 1), game("B", 1), game("C", 1), game("D", 1)}));
    server.putPack("B", 1, pack("B"));
    server.putPack("C", 1, pack("C"));
    EXPECT_FALSE(start().IsCanShow());
    std::set<std::string> packs;
    for (const auto& entry : fs::directory_iterator(path("packs"))) packs.insert(entry.path().filename());
    EXPECT_EQ(packs, std::set<std::string>{"A"});
    EXPECT_TRUE(nothingIncoming());

    core::overrideSetting("promotion.url", "");
    installPromotion();
    EXPECT_FALSE(fs::exists(path("")));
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
    EXPECT_TRUE(fs::exists(packPath("Sky Hop/Sky Hop.json")));
    EXPECT_TRUE(fs::exists(packPath("Cube/pictures/tile.png")));
    EXPECT_TRUE(fs::exists(path("config.json")));
    EXPECT_TRUE(nothingIncoming());

    start();
    EXPECT_EQ(server.asked(), std::vector<std::string>{"config.json"});

    server.putConfig(config({game("Sky Hop", 1), game("Cube", 2)}));
    server.putPack("Cube", 2, pack("Cube"));
    EXPECT_TRUE(start().IsCanShow());
    EXPECT_EQ(server.asked(), (std::vector<std::string>{"config.json", "Cube_v2.zip"}));
}

TEST_F(PromotionTest, AKeptConfigurationThatIsCutOrALinkIsReplacedAndEveryPackFetchedAgain) {
    server.putConfig(config({game("A", 1), game("B", 1)}));
    server.putPack("A", 1, pack("A"));
    server.putPack("B", 1, pack("B"));
    ASSERT_TRUE(start().IsCanShow());
    const std::string kept = *file::read(path("config.json"));
    const std::string outside = folder / "outside.json";
    ASSERT_TRUE(file::write(outside, kept));
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"cut", [&] { ASSERT_TRUE(file::replace(path("config.json"), kept.substr(0, kept.size() / 2))); }},
        {"a link to a copy",
         [&] {
             fs::remove(path("config.json"));
             fs::create_symlink(outside, path("config.json"));
         }},
    };
    for (const auto& [name, damage] : damages) {
        server.asked();
        damage();
        const LogCapture log;
        EXPECT_TRUE(start().IsCanShow()) << name;
        auto asked = server.asked();
        std::sort(asked.begin(), asked.end());
        EXPECT_EQ(asked, (std::vector<std::string>{"A_v1.zip", "B_v1.zip", "config.json"})) << name;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path("config.json")))) << name;
        EXPECT_EQ(*file::read(path("config.json")), kept) << name;
        EXPECT_EQ(*file::read(outside), kept) << name;
        start();
        EXPECT_EQ(server.asked(), std::vector<std::string>{"config.json"}) << name;
    }
}

TEST_F(PromotionTest, TextsFromTheServerReachTheLogOnlyAsPrintableText) {
    const std::string forged = "\x1b[31m\nwarning: forged";
    std::map<std::string, std::string> files = pack("A");
    files["../" + forged] = "out";
    server.putPack("A", 1, files);
    std::string entry = game("A", 1);
    entry.replace(entry.find(R"("playImage": "play.png")"), 23, R"("playImage": "../\u001b[31m\nwarning: forged")");
    for (const std::string& text : {config({entry}), config({game("A", 1)})}) {
        const LogCapture log;
        server.putConfig(text);
        start();
        bool named = false;
        for (const std::string& line : log.problems()) {
            EXPECT_TRUE(std::ranges::none_of(line, [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
                << line;
            named = named || line.find(R"(\x1B[31m\x0Awarning: forged)") != std::string::npos;
        }
        EXPECT_TRUE(named) << "the warning shows the name";
    }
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
    EXPECT_EQ(page->url(), "file://" + packPath("Hop/page/index.html"));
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

TEST_F(PromotionTest, TheStripOfTheOtherGamesLiesOnScreenInsideItsBackground) {
    const TempFolder pictures;
    ASSERT_TRUE(engine::Image(1040, 240, {0x20, 0x40, 0x80, 255}).savePng(pictures / "strip.png"));
    std::vector<std::string> games;
    for (const char* name : {"A", "B", "C"}) {
        std::string entry = game(name, 1, 0, "");
        entry.replace(entry.find(R"("scrollBgImage": "")"), 19, R"("scrollBgImage": "strip.png")");
        games.push_back(entry);
        std::map<std::string, std::string> files = pack(name);
        files["strip.png"] = *file::read(pictures / "strip.png");
        server.putPack(name, 1, files);
    }
    server.putConfig(config(games, 3));
    Promotion& module = start();
    auto scene = engine::Node::create();
    engine::Stage::get().setScene(scene);
    host.tick();
    module.Show();
    ASSERT_NE(module.layer()->parent(), nullptr) << "on the scene";
    host.wait(2);

    const Size screen = engine::Stage::get().size();
    const auto onScreen = [&](const Rect& box) {
        return box.x >= 0 && box.y >= 0 && box.right() <= screen.width && box.top() <= screen.height;
    };
    const auto inside = [](const Rect& inner, const Rect& outer) {
        constexpr float kSlack = 0.01f;
        return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.right() <= outer.right() + kSlack &&
               inner.top() <= outer.top() + kSlack;
    };
    int tiles = 0;
    for (int i = 0; i < 3; ++i) {
        if (i == module.currentIndex()) continue;
        const auto* tile = module.layer()->find<engine::Button>(std::to_string(i));
        ASSERT_NE(tile, nullptr) << i;
        const engine::Node* list = tile->parent();
        while (list && !dynamic_cast<const engine::ScrollView*>(list)) list = list->parent();
        ASSERT_NE(list, nullptr);
        const Rect box = tile->worldBounds();
        EXPECT_TRUE(onScreen(box)) << "tile " << i << " at " << box.x << ", " << box.y;
        EXPECT_TRUE(inside(box, list->worldBounds())) << "tile " << i << " at " << box.x << ", " << box.y;
        EXPECT_TRUE(onScreen(list->worldBounds()))
            << "list at " << list->worldBounds().x << ", " << list->worldBounds().y;
        // The list stands on its background, centred on it.
        const Rect ground = list->parent()->worldBounds();
        EXPECT_NEAR(list->worldBounds().center().x, ground.center().x, 0.01f);
        EXPECT_NEAR(list->worldBounds().center().y, ground.center().y, 0.01f);
        ++tiles;
    }
    EXPECT_EQ(tiles, 2);
}

TEST_F(PromotionTest, AGameWhoseNameHoldsABlankShowsItsPageAndIsNotFetchedAgain) {
    server.putConfig(config({game("Sky Hop", 1, 0, ""), game("Cube", 1, 0, "")}, 2));
    server.putPack("Sky Hop", 1, pack("Sky Hop"));
    server.putPack("Cube", 1, pack("Cube"));
    Promotion& module = start();
    ASSERT_TRUE(module.IsCanShow());
    const LogCapture log;
    for (int i = 0; i < 2; ++i) {
        module.OnClickGameSmall(i);
        EXPECT_TRUE(module.CreatePushAdGameLayer()) << module.GetCurrentGameName();
    }
    EXPECT_TRUE(log.problems().empty()) << log.problems().front();
    EXPECT_TRUE(fs::exists(path("config.json")));
    server.asked();
    start();
    EXPECT_EQ(server.asked(), std::vector<std::string>{"config.json"});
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
    EXPECT_EQ(player->fileName(), packPath("V/clip.mp4"));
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
        EXPECT_TRUE(fs::exists(packPath("A/A.json"))) << why;
        EXPECT_FALSE(fs::exists(folder.path() + "/../escaped.txt")) << why;
        EXPECT_FALSE(fs::exists(path("escaped.txt"))) << why;
        EXPECT_FALSE(fs::exists(folder / "escaped.txt")) << why;
        EXPECT_TRUE(nothingIncoming()) << why;
    }

    const LogCapture log;
    server.putConfig(config({game("../outside", 1)}));
    EXPECT_FALSE(start().IsCanShow());
    EXPECT_EQ(server.asked().back(), "config.json") << "nothing is fetched for a name that leaves the folder";
    EXPECT_EQ(*file::read(path("config.json")), kept);
}

TEST_F(PromotionTest, AQuitAtAnyPointOfTheUpdateLeavesNothingHalfDoneAndTheNextStartCompletesIt) {
    server.putConfig(config({game("A", 1), game("B", 1)}));
    server.putPack("A", 1, pack("A"));
    server.putPack("B", 1, pack("B"));
    for (const int ticks : {0, 1, 2, 4, 8, 16, 32}) {
        HvPushAd::install(std::make_unique<HvPushAd>());
        installPromotion();
        HvPushAd::GetInstance()->Init();
        for (int tick = 0; tick < ticks; ++tick) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            host.tick();
        }
        HvPushAd::install(std::make_unique<HvPushAd>());  // the module goes as at a quit
        for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
            const std::string name = entry.path().filename().string();
            EXPECT_FALSE(name.ends_with(".part") || name == ".deciphered.zip") << name << " after " << ticks;
        }
        if (fs::exists(path("config.json"))) {
            EXPECT_TRUE(fs::exists(packPath("A/A.json")) && fs::exists(packPath("B/B.json")))
                << "kept only once all is in";
            break;
        }
    }
    EXPECT_TRUE(start().IsCanShow());
    EXPECT_TRUE(fs::exists(packPath("A/A.json")));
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

/// Every file below `root` but those of the module, with its bytes.
std::map<std::string, std::string> filesOutsideTheModule(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (auto entry = fs::recursive_directory_iterator(root); entry != fs::recursive_directory_iterator(); ++entry) {
        const std::string name = fs::relative(entry->path(), root).string();
        if (name == kFolder) {
            entry.disable_recursion_pending();
            continue;
        }
        const Result<std::string> bytes =
            entry->is_regular_file() ? file::read(entry->path()) : Result<std::string>("");
        files[name + (entry->is_directory() ? "/" : "")] = bytes ? *bytes : "(unreadable)";
    }
    return files;
}

class HostilePromotion : public PromotionTest, public testing::WithParamInterface<promo_support::Attack> {};

TEST_P(HostilePromotion, TakesNothingFromThePlayerAndLeavesTheEarlierPacksOrWholeNewOnes) {
    using promo_support::Attack;
    const Attack attack = GetParam();
    ASSERT_TRUE(file::makeFolder(folder / "standin"));
    for (const auto& [name, bytes] : std::map<std::string, std::string>{{"Game.dat", "progress"},
                                                                        {"preferences.txt", "ui_coins#4321\n"},
                                                                        {"zephyrnook.conf", "ads = on\n"},
                                                                        {"standin/state.txt", "orders 3\n"}}) {
        ASSERT_TRUE(file::write(folder / name, bytes));
    }
    server.putConfig(config({game("A", 0, 1), game("B", 0, 1)}, 2));
    server.putPack("A", 0, pack("A"));
    server.putPack("B", 0, pack("B"));
    ASSERT_TRUE(start().IsCanShow());
    const std::map<std::string, std::string> before = filesOutsideTheModule(folder.path());

    const LogCapture log;
    const promo_support::HostileServer hostile(attack, {.requests = 100, .seconds = 30});
    core::overrideSetting("promotion.url", hostile.url());
    HvPushAd::install(std::make_unique<HvPushAd>());
    installPromotion();
    auto* module = dynamic_cast<Promotion*>(HvPushAd::GetInstance());
    ASSERT_NE(module, nullptr);
    module->Init();
    // A server that never finishes is left as a quit leaves it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (module->isUpdating() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        host.tick();
    }
    const bool ready = module->IsCanShow();
    HvPushAd::install(std::make_unique<HvPushAd>());

    EXPECT_EQ(filesOutsideTheModule(folder.path()), before);
    EXPECT_FALSE(fs::exists(fs::path(folder.path()).parent_path() / "escaped.txt"));
    // The packs are fetched once the configuration has come.
    EXPECT_LE(hostile.mostAtOnce(), PackLimits().downloadsAtOnce);
    const std::set<std::string> kept = namedGames(*file::read(path(kConfigFile)));
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(path(""))) {
        const std::string name = fs::relative(entry.path(), path("")).string();
        EXPECT_FALSE(name.ends_with(".part") || name.ends_with(".old") || name.find("escaped") != std::string::npos)
            << name;
        EXPECT_EQ(entry.symlink_status().permissions(), entry.is_directory() ? fs::perms(0700) : fs::perms(0600))
            << name;
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    for (const auto& entry : fs::directory_iterator(path("packs"))) {
        EXPECT_TRUE(kept.contains(entry.path().filename())) << entry.path() << " is named by no configuration in force";
    }
    EXPECT_LE(bytes, PackLimits().allUnpackedBytes + PackLimits().fetchedBytes);
    if (attack == Attack::PlayersNames) {
        EXPECT_TRUE(ready);
        EXPECT_TRUE(fs::exists(packPath("Game.dat/Game.dat.json")));
    } else {
        EXPECT_FALSE(ready);
        EXPECT_EQ(kept, (std::set<std::string>{"A", "B"}));
        EXPECT_TRUE(fs::exists(packPath("A/A.json")) && fs::exists(packPath("B/B.json")));
    }
    if (attack == Attack::ManyGames) {
        EXPECT_EQ(hostile.requests(), 1) << "only the configuration";
    }
}

INSTANTIATE_TEST_SUITE_P(Each, HostilePromotion, testing::ValuesIn(promo_support::kAttacks),
                         [](const auto& test) { return std::string(promo_support::nameOf(test.param)); });

}  // namespace
}  // namespace promo
