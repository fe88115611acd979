#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <thread>

#include "base/FileIO.h"
#include "base/Log.h"
#include "base/Random.h"
#include "core/cipher/DataCipher.h"
#include "core/config/Setting.h"
#include "core/progress/GameInfo.h"
#include "core/state/UIGlobalData.h"
#include "core/store/CCMyUserDefault.h"
#include "core/store/Keys.h"
#include "core/store/SaveRecords.h"
#include "core/store/UserFileData.h"
#include "drive/driver/ChildProcess.h"
#include "engine/files/Files.h"
#include "engine/scene/Stage.h"
#include "frame/IGameBase.h"
#include "frame/LevelRef.h"
#include "frame/PuzzleHost.h"
#include "frame/hud/HintButton.h"
#include "frame/rules/ResumeFile.h"
#include "game_ui/shop/rules/ShopItems.h"
#include "platform/MySdkTool.h"
#include "platform/desktop/CloudFile.h"
#include "platform/desktop/LocalState.h"
#include "platform/gateway/Accounts.h"
#include "platform/wire/Natives.h"
#include "promo/Promotion.h"
#include "promo/rules/Packs.h"
#include "support/LongTests.h"
#include "support/SharedMemory.h"
#include "support/game/GameTest.h"
#include "support/promo/HostileServer.h"
#include "support/promo/PackServer.h"
#include "support/standin/StandInDriver.h"

namespace {

namespace fs = std::filesystem;

using core::store;
using drive::ChildProcess;
using drive::Driver;

constexpr int kShares = 4;
constexpr int kShortKillsPerShare = 4;
constexpr int kLongKillsPerShare = 250;
/// So large that the coins won by playing between two kills never add up to one.
constexpr auto kPack = platform::Product::Coins6k;
constexpr Key<int> kPurchases{"id_7"};
/// Hints bought with coins.
constexpr Key<int> kHintsBought{"id_140"};
/// The real time of the last frame played, by `nowMillis`.
constexpr Key<double> kPlayedUntil{"playedUntil"};
/// More than one run between two kills can ask for.
constexpr int kMostHints = 4096;

/// The games that the promotion server offers. Each of their packs has that many files of noise besides its pictures,
/// so that unpacking one takes a while.
const std::vector<std::string> kPromoted = {"Alpha", "Beta", "Gamma"};
constexpr int kNoiseFiles = 60;

/// What the stand-in's store has on disk: how many purchases it was paid for, and how many wait to be consumed.
struct StoreBooks {
    std::int64_t paid;
    std::size_t unconsumed;
};

StoreBooks storeBooks(const std::string& folder) {
    const platform::desktop::LocalState state(folder + "/standin/state.txt");
    return {state.get("orders"), state.withPrefix("unconsumed.").size()};
}

double nowMillis() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The pack of `name` at `version`. Every file but the pictures differs from one version to the next.
std::map<std::string, std::string> packFiles(const std::string& name, int version) {
    std::map<std::string, std::string> files = promo_support::pack(name);
    Random random(static_cast<unsigned>(version));
    for (int i = 0; i < kNoiseFiles; ++i) {
        std::string bytes(8192, '\0');
        for (char& byte : bytes) byte = static_cast<char>(random.next());
        files[fmt::format("noise/{:02}.bin", i)] = std::move(bytes);
    }
    files["version.txt"] = std::to_string(version);
    return files;
}

void offer(promo_support::Server& server, int version) {
    std::vector<std::string> games;
    for (const std::string& name : kPromoted) {
        games.push_back(promo_support::game(name, version));
        server.putPack(name, version, packFiles(name, version));
    }
    server.putConfig(promo_support::config(games));
}

/// The promotion's files in a folder: whether each pack is whole, and what an update cut short left beside them.
struct PackFolders {
    /// Why some pack is not whole; empty when each holds one version's files, byte for byte.
    std::string broken;
    /// The version of each pack that is there.
    std::map<std::string, int> versions;
    bool fetching = false;   ///< A pack was downloaded, in part or whole, and not yet unpacked.
    bool unpacking = false;  ///< A pack was deciphered, or unpacked beside its folder.
    bool swapping = false;   ///< An unpacked pack was being put in place of the one before.
    bool leftOver() const { return fetching || unpacking || swapping; }
};

std::string wholeOrWhy(const fs::path& pack, const std::string& name) {
    const Result<std::string> version = file::read(pack / "version.txt");
    if (!version) return name + " has no version";
    const std::map<std::string, std::string> expected = packFiles(name, std::stoi(*version));
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(pack)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        const std::string relative = fs::relative(entry.path(), pack).string();
        const auto wanted = expected.find(relative);
        if (wanted == expected.end()) return fmt::format("{} holds a stray {}", name, relative);
        if (const Result<std::string> bytes = file::read(entry.path()); !bytes || *bytes != wanted->second) {
            return fmt::format("{}'s {} is damaged", name, relative);
        }
    }
    if (files != expected.size()) return fmt::format("{} holds {} of its {} files", name, files, expected.size());
    return {};
}

PackFolders lookAtPacks(const fs::path& data) {
    PackFolders seen;
    const fs::path folder = data / promo::kFolder;
    const fs::path packs = folder / promo::kPacksFolder;
    const fs::path incoming = folder / promo::kIncomingFolder;
    const Result<std::string> kept = file::read(folder / promo::kConfigFile);
    const std::set<std::string> configured = kept ? promo::namedGames(*kept) : std::set<std::string>();
    seen.unpacking = fs::exists(incoming / ".deciphered.zip");
    for (const std::string& name : kPromoted) {
        seen.fetching =
            seen.fetching || fs::exists(incoming / (name + ".zip.part")) || fs::exists(incoming / (name + ".zip"));
        seen.unpacking = seen.unpacking || fs::exists(packs / ("." + name + ".part"));
        seen.swapping = seen.swapping || fs::exists(packs / ("." + name + ".old"));
        if (!fs::exists(packs / name)) {
            // Every configuration that the server gives names each game.
            if (configured.contains(name) && seen.broken.empty()) {
                seen.broken = name + " is named by the configuration and missing";
            }
            continue;
        }
        if (const std::string why = wholeOrWhy(packs / name, name); !why.empty()) {
            if (seen.broken.empty()) seen.broken = why;
            continue;
        }
        seen.versions[name] = std::stoi(*file::read(packs / name / "version.txt"));
    }
    return seen;
}

/// Starts the promotion as a start of the game does, and waits until its update has ended.
promo::Promotion* updatePromotion(Driver& driver, const std::function<void(bool)>& updating) {
    HvPushAd::install(std::make_unique<HvPushAd>());
    promo::installPromotion();
    auto* module = dynamic_cast<promo::Promotion*>(HvPushAd::GetInstance());
    if (!module) return nullptr;
    module->Init();
    updating(true);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (module->isUpdating() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        driver.host().tick();
    }
    updating(false);
    return module;
}

/// The levels of a game past its lessons.
std::vector<frame::LevelRef> levelsOf(std::string_view game) {
    std::vector<frame::LevelRef> levels;
    const int index = game_ui::globalData().getGameIndexByName(game);
    for (int mode = 0; mode < kModeCount; ++mode) {
        for (int package = 0; package < kMaxPackagesPerMode; ++package) {
            const int count = frame::LevelRef{index, mode, package, 0}.levelCount();
            for (int level = 0; level < count; ++level) {
                if (mode > 0 || package > 0 || level >= 5) levels.push_back({index, mode, package, level});
            }
        }
    }
    return levels;
}

/// The two games whose hints run a solver on a worker thread.
constexpr std::array<std::string_view, 2> kSolvedByWorker = {"SOKOBAN", "UNBLOCK"};

struct Notes {
    // By the run that is killed.
    std::atomic<bool> playing;
    std::atomic<int> confirmed;  ///< Purchases that the player has said yes to.
    std::atomic<int> delivered;  ///< Those of them whose result the game has handled.
    std::atomic<double> savedUntil;
    std::atomic<bool> hinting;                        ///< From the tap on the hint to its end.
    std::atomic<bool> solving;                        ///< A solver works on its thread.
    std::atomic<int> hintsAsked;                      ///< Taps on the hint that were not refused, or not yet.
    std::atomic<int> hintsPaid;                       ///< Those that the game has charged for.
    std::array<std::atomic<int>, kMostHints> prices;  ///< Of each hint paid, in turn, set before its tap.
    std::atomic<int> hintedGame;                      ///< Of `kSolvedByWorker`.
    std::atomic<int> hintedMode, hintedPackage, hintedIndex, hintedLevel;
    std::atomic<bool> updating;    ///< The promotion fetches or unpacks.
    std::atomic<int> packVersion;  ///< That the last update asked for.
    // By the start after it.
    std::atomic<int> purchases;
    std::atomic<int> hintsBought;
    std::atomic<int> coins;
    std::atomic<double> playedUntil;
    std::atomic<int> paid;            ///< By the stand-in's books after that start.
    std::atomic<int> unconsumed;      ///< The same.
    std::atomic<int> hintsContinued;  ///< Paid hints found again on continuing their level, over all kills.
};

/// `Attacked` is an update from a hostile promotion server.
enum class Victim { Starting, Buying, Solving, Downloading, OnlyPlaying, Attacked };

/// What a run of ten kills does: every moment comes up in the short form too.
constexpr std::array kVictims = {Victim::Buying,      Victim::Solving,     Victim::Starting, Victim::Downloading,
                                 Victim::Buying,      Victim::Solving,     Victim::Buying,   Victim::Starting,
                                 Victim::Downloading, Victim::OnlyPlaying, Victim::Attacked};

class Kill : public GameTest, public testing::WithParamInterface<int> {
protected:
    void logIn() {
        earlierRun([](Driver& game) {
            ASSERT_TRUE(game.home());
            skipStartPopups();
            // A level passed before earns nothing, so a hint's price is all that moves the coins there.
            for (const std::string_view name : kSolvedByWorker) {
                for (const frame::LevelRef& level : levelsOf(name)) {
                    game_ui::globalData().setGamePassLevelNew(level.game, level.mode, level.package, level.index);
                }
            }
            store().set(key::kCoins, 100'000);
            sdkTool().myLoginFB(platform::LoginPlace::Home);
            standin::answer(game.host(), standin::kLoginPanel, "ok");
            game.wait(10);
        });
        lookAtNextStart(Victim::Starting);
    }

    void killOne(Victim victim) {
        const int purchasesBefore = m_notes.confirmed = m_notes.delivered = m_notes.purchases.load();
        const int coinsBefore = m_notes.coins;
        const int hintsBefore = m_notes.hintsBought;
        m_notes.playing = m_notes.hinting = m_notes.solving = m_notes.updating = false;
        m_notes.hintsAsked = m_notes.hintsPaid = 0;
        const unsigned seed = m_random.next();
        ChildProcess child([&] { return playUntilKilled(victim, seed); });
        while (victim != Victim::Starting && !m_notes.playing && child.isRunning()) sleep(1);
        if (victim == Victim::Solving || victim == Victim::Downloading || victim == Victim::Attacked) {
            // Some way into the work, however long what comes before it takes. A solver's run is over in a few
            // milliseconds, so half of these kills wait for one.
            const bool inSolver = victim == Victim::Solving && m_random.chance(0.5f);
            std::atomic<bool>& working = inSolver                    ? m_notes.solving
                                         : victim == Victim::Solving ? m_notes.hinting
                                                                     : m_notes.updating;
            sleep(m_random.real(0, victim == Victim::Solving ? 4000 : 1000));
            for (int wait = 0; wait < 100'000 && !working && child.isRunning(); ++wait) sleep(0.1f);
            sleep(m_random.real(0, inSolver ? 5 : 150));
        } else {
            sleep(m_random.real(0, victim == Victim::OnlyPlaying ? 5000 : victim == Victim::Buying ? 300 : 150));
        }
        const double killedAt = nowMillis();
        const bool solving = m_notes.solving, hinting = m_notes.hinting, updating = m_notes.updating;
        ASSERT_TRUE(child.isRunning()) << "the game failed by itself";
        child.kill();

        expectWholeFiles();
        const PackFolders packs = lookAtPacks(folder.path());
        EXPECT_EQ(packs.broken, "") << "a pack is half unpacked";
        lookAtNextStart(victim);
        EXPECT_GE(m_notes.purchases, m_notes.delivered);
        EXPECT_LE(m_notes.purchases, m_notes.confirmed);
        // Every purchase that the store was paid for is credited once, and then consumed.
        EXPECT_EQ(m_notes.purchases, m_notes.paid);
        EXPECT_EQ(m_notes.unconsumed, 0);
        // Each hint on disk was paid for once, in the same step as its count.
        const int hints = m_notes.hintsBought - hintsBefore;
        EXPECT_GE(hints, 0);
        EXPECT_LE(hints, m_notes.hintsAsked);
        int spent = 0;
        for (int hint = 0; hint < std::clamp(hints, 0, kMostHints); ++hint) spent += m_notes.prices[hint];
        const int gained = m_notes.coins - coinsBefore + spent;
        if (victim == Victim::Solving) {
            EXPECT_EQ(gained, 0) << "coins moved by more than the hints' prices";
        }
        EXPECT_GE(gained, 0);
        EXPECT_EQ(gained / game_ui::shop::coinsOf(kPack), m_notes.purchases - purchasesBefore);
        EXPECT_GE(m_notes.playedUntil + 1, m_notes.savedUntil) << "something that was saved is lost";

        if (victim == Victim::Starting) return;
        m_worstLoss = std::max(m_worstLoss, killedAt - m_notes.playedUntil);
        m_killsInFlight += m_notes.confirmed > m_notes.delivered;
        m_killsInHint += hinting;
        m_killsSolving += solving;
        m_hintsBought += std::max(hints, 0);
        m_killsUpdating += updating;
        m_killsFetching += updating && packs.fetching;
        m_killsUnpacking += updating && packs.unpacking;
        m_killsSwapping += updating && packs.swapping;
    }

    /// How much play is lost depends on the disk, so it is shown and not judged.
    void report(int kills) const {
        fmt::print(
            "{} kills: {} during a purchase, {} during a hint ({} while its solver worked), {} while the "
            "promotion updated ({} left a download, {} an unpacking, {} a pack being put in place); "
            "{} purchases, {} hints bought, {} continued after the kill; at worst {:.0f} ms of play lost\n",
            kills, m_killsInFlight, m_killsInHint, m_killsSolving, m_killsUpdating, m_killsFetching, m_killsUnpacking,
            m_killsSwapping, m_notes.purchases.load(), m_hintsBought, m_notes.hintsContinued.load(), m_worstLoss);
    }

private:
    static void sleep(float millis) { std::this_thread::sleep_for(std::chrono::duration<float, std::milli>(millis)); }

    bool playUntilKilled(Victim victim, unsigned seed) {
        Random random(seed);
        // After a kill in mid-upload the cloud's copy is the newer one, and an online start would ask which to keep.
        core::overrideSetting("standin.online", "off");
        std::optional<promo_support::Server> server;
        std::optional<promo_support::HostileServer> hostile;
        if (victim == Victim::Downloading) {
            server.emplace();
            core::overrideSetting("promotion.url", server->url());
        }
        if (victim == Victim::Attacked) {
            const auto attack = promo_support::kAttacks[random.below(static_cast<int>(promo_support::kAttacks.size()))];
            Log::info("the promotion server attacks: {}", promo_support::nameOf(attack));
            hostile.emplace(attack);
            core::overrideSetting("promotion.url", hostile->url());
        }
        Driver& driver = game();
        driver.home();
        driver.mainLayer().every(0, "stamp", [] { store().set(kPlayedUntil, nowMillis()); });
        driver.wait(1);
        core::overrideSetting("standin.online", "on");
        save();
        m_notes.playing = true;
        while (!HasFailure()) {
            if (victim == Victim::Solving) {
                askForHint(driver, random);
            } else if (victim == Victim::Downloading) {
                download(driver, *server);
            } else if (victim == Victim::Attacked) {
                updatePromotion(driver, [&](bool updating) { m_notes.updating = updating; });
                driver.wait(0.1f);
            } else if (victim == Victim::OnlyPlaying || random.chance(0.2f)) {
                if (driver.level("FLOW", 0, 0, random.between(1, 3))) driver.solve();
            } else {
                random.chance(0.6f) ? buy(driver) : upload();
            }
        }
        return false;
    }

    void save() {
        if (store().saveNow()) m_notes.savedUntil = store().get(kPlayedUntil);
    }

    void buy(Driver& driver) {
        sdkTool().myPurchase(kPack);
        ++m_notes.confirmed;
        standin::answer(driver.host(), standin::kStorePanel, "ok");
        ++m_notes.delivered;
    }

    void upload() {
        sdkTool().setCanUpLoad(true);
        sdkTool().forceUpLoadAndReset();
        save();
    }

    /// Makes some moves on a passed Sokoban or escape level, buys its hint, and follows it to the end.
    void askForHint(Driver& driver, Random& random) {
        const int worker = random.below(static_cast<int>(kSolvedByWorker.size()));
        const std::string_view name = kSolvedByWorker[worker];
        const std::vector<frame::LevelRef> levels = levelsOf(name);
        ASSERT_FALSE(levels.empty());
        const frame::LevelRef level = levels[random.below(static_cast<int>(levels.size()))];
        frame::PuzzleHost::forgetPosition();
        if (!driver.level(name, level.mode, level.package, level.index)) return;
        const std::vector<frame::ProbeStroke> strokes = driver.puzzle()->solvingStrokes();
        const int moves = random.between(0, std::min(4, static_cast<int>(strokes.size()) - 1));
        for (int move = 0; move < moves; ++move) {
            driver.play(strokes[move]);
            driver.wait(0.3f);
        }
        // Swipes off the way, after which the solver has more to search, or finds no way at all.
        const int swipes = name == "SOKOBAN" && !strokes.empty() ? random.between(0, 6) : 0;
        for (int swipe = 0; swipe < swipes; ++swipe) {
            frame::ProbeStroke turned = strokes.front();
            const Vec2 from = turned.points.front();
            const int quarters = random.below(4);
            for (Vec2& point : turned.points) {
                Vec2 way = point - from;
                for (int quarter = 0; quarter < quarters; ++quarter) way = {-way.y, way.x};
                point = from + way;
            }
            driver.play(turned);
            driver.wait(0.3f);
        }
        m_notes.hintedGame = worker;
        m_notes.hintedMode = level.mode;
        m_notes.hintedPackage = level.package;
        m_notes.hintedIndex = level.index;
        m_notes.hintedLevel = driver.puzzle()->level();

        const int coins = driver.coins();
        const int price = frame::HintButton::price();
        m_notes.prices[m_notes.hintsPaid % kMostHints] = price;
        ++m_notes.hintsAsked;
        m_notes.hinting = true;
        ASSERT_TRUE(driver.tap("hit/1"));
        if (driver.coins() == coins) {
            --m_notes.hintsAsked;
        } else {
            ASSERT_EQ(driver.coins(), coins - price);
            ++m_notes.hintsPaid;
        }
        // The Sokoban hint plays to the end; the escape hint shows the way, which the player then takes.
        for (int frame = 0; frame < 600; ++frame) {
            const IGameBase* puzzle = driver.puzzle();
            m_notes.solving = puzzle && puzzle->marksShown("solving") > 0;
            if (!puzzle || puzzle->isSolved() || driver.isOpen("ErrorLayer")) break;
            if (name == "UNBLOCK" && !m_notes.solving) {
                driver.solve();
                break;
            }
            driver.wait(0.05f);
        }
        m_notes.solving = m_notes.hinting = false;
        driver.home();
    }

    /// Offers new packs of every promoted game, and has the promotion fetch and unpack them.
    void download(Driver& driver, promo_support::Server& server) {
        const int version = m_notes.packVersion + 1;
        offer(server, version);
        m_notes.packVersion = version;
        const promo::Promotion* module = updatePromotion(driver, [&](bool updating) { m_notes.updating = updating; });
        ASSERT_TRUE(module && module->IsCanShow());
    }

    void expectWholeFiles() const {
        const auto isWhole = [](const std::string& bytes) { return core::parseRecords(core::decipher(bytes)).whole; };
        const Result<std::string> save = file::read(folder / core::kSaveFileName);
        EXPECT_TRUE(save && isWhole(*save));
        const auto cloud = platform::desktop::CloudFile::locate(folder / "standin/cloud",
                                                                platform::account::kCloudFolder, core::kSaveFileName);
        const auto copy = cloud->read();
        EXPECT_TRUE(copy && isWhole(copy->save)) << copy.error();
    }

    /// On a copy of the folder, so that the next victim too starts on what the kill has left.
    void lookAtNextStart(Victim victim) {
        const TempFolder copy;
        std::filesystem::copy(folder.path(), copy.path(), std::filesystem::copy_options::recursive);
        options.dataDir = copy.path();
        const int hintsBefore = m_notes.hintsBought;
        earlierKilledRun([&](Driver& game) {
            ASSERT_TRUE(game.waitUntil("the main scene", [] { return game_ui::globalData().getCanKeyBack(); }));
            // Purchases that the store still holds come in at the start.
            game.wait(1);
            m_notes.purchases = store().get(kPurchases);
            m_notes.hintsBought = store().get(kHintsBought);
            const StoreBooks books = storeBooks(copy.path());
            m_notes.paid = static_cast<int>(books.paid);
            m_notes.unconsumed = static_cast<int>(books.unconsumed);
            m_notes.coins = game.coins();
            m_notes.playedUntil = store().get(kPlayedUntil);
            if (victim == Victim::Solving) expectThePaidHintKept(game, m_notes.hintsBought - hintsBefore);
            if (victim == Victim::Downloading || victim == Victim::Attacked) expectTheUpdateDone(game, copy.path());
        });
        options.dataDir = folder.path();
    }

    /// The level hinted last, continued: when the hint's price is on disk and the level was not finished, the
    /// hint is there again, and asking for it again costs nothing.
    void expectThePaidHintKept(Driver& game, int hintsOnDisk) {
        if (m_notes.hintsAsked == 0 || hintsOnDisk != m_notes.hintsPaid || m_notes.hintsPaid != m_notes.hintsAsked) {
            return;
        }
        bool resumable = false;
        frame::ResumeFile(engine::files::writablePath()).restore(m_notes.hintedLevel, '^', [&](std::string_view) {
            resumable = true;
            return Status();
        });
        if (!resumable) return;
        ASSERT_TRUE(game.home());
        game_ui::globalData().setGameContinue(true);
        ASSERT_TRUE(game.level(kSolvedByWorker[m_notes.hintedGame], m_notes.hintedMode, m_notes.hintedPackage,
                               m_notes.hintedIndex));
        EXPECT_EQ(game.puzzle()->marksShown("hint"), 1) << "the hint paid for before the kill is lost";
        ++m_notes.hintsContinued;
        const int coins = game.coins();
        game.tap("hit/1");
        game.wait(0.5f);
        EXPECT_EQ(game.coins(), coins) << "the hint is charged again";
    }

    /// The start after a kill in mid-update fetches and unpacks again, and leaves every pack whole and nothing beside.
    void expectTheUpdateDone(Driver& game, const std::string& folder) {
        promo_support::Server server;
        offer(server, m_notes.packVersion);
        core::overrideSetting("promotion.url", server.url());
        const promo::Promotion* module = updatePromotion(game, [](bool) {});
        ASSERT_TRUE(module);
        EXPECT_TRUE(module->IsCanShow());
        const PackFolders packs = lookAtPacks(folder);
        EXPECT_EQ(packs.broken, "");
        EXPECT_FALSE(packs.leftOver());
        for (const std::string& name : kPromoted) {
            EXPECT_EQ(packs.versions.contains(name) ? packs.versions.at(name) : 0, m_notes.packVersion) << name;
        }
    }

    SharedMemory<Notes> m_memory;
    Notes& m_notes = *m_memory;
    Random m_random{static_cast<unsigned>(GetParam())};
    double m_worstLoss = 0;
    int m_killsInFlight = 0;
    int m_killsInHint = 0;
    int m_killsSolving = 0;
    int m_hintsBought = 0;
    int m_killsUpdating = 0;
    int m_killsFetching = 0;
    int m_killsUnpacking = 0;
    int m_killsSwapping = 0;
};

TEST_P(Kill, AtAnyMomentLeavesWholeFilesAndEachPurchaseOnce) {
    logIn();
    const int kills = longTests() ? kLongKillsPerShare : kShortKillsPerShare;
    for (int i = 0; i < kills; ++i) {
        SCOPED_TRACE(fmt::format("kill {}", i));
        const Victim victim = kVictims[(i + GetParam() * kShortKillsPerShare) % kVictims.size()];
        killOne(victim);
        ASSERT_FALSE(HasFailure());
    }
    report(kills);
}

INSTANTIATE_TEST_SUITE_P(Share, Kill, testing::Range(0, kShares));

struct HintedLevel {
    std::string_view game;
    int package;
    int index;
    /// Of the probe's, so that the solver starts from a moved board.
    int moves;
};

class KillDuringAHint : public GameTest, public testing::WithParamInterface<HintedLevel> {};

TEST_P(KillDuringAHint, KeepsTheHintThatWasPaidForAndNeverChargesItAgain) {
    const HintedLevel& hinted = GetParam();
    earlierKilledRun([&](Driver& game) {
        ASSERT_TRUE(game.level(hinted.game, 0, hinted.package, hinted.index));
        const std::vector<frame::ProbeStroke> strokes = game.puzzle()->solvingStrokes();
        for (int move = 0; move < hinted.moves; ++move) {
            game.play(strokes[move]);
            game.wait(0.3f);
        }
        const int before = game.coins();
        ASSERT_TRUE(game.tap("hit/1"));
        ASSERT_LT(game.coins(), before);
        // The process dies as soon as the store's timer has saved the price, before the hint has ended.
        ASSERT_TRUE(store().saveNow());
        ASSERT_FALSE(game.puzzle()->isSolved());
    });
    ASSERT_TRUE(game().home());
    const int coins = game().coins();
    game_ui::globalData().setGameContinue(true);
    ASSERT_TRUE(game().level(hinted.game, 0, hinted.package, hinted.index));
    EXPECT_EQ(game().puzzle()->marksShown("hint"), 1);
    ASSERT_TRUE(game().waitUntil("the hint's solver", [&] { return game().puzzle()->marksShown("solving") == 0; }));
    const std::string resumed = game().puzzle()->positionText();
    game().tap("hit/1");
    game().wait(1);
    EXPECT_EQ(game().coins(), coins) << "charged again";
    if (hinted.game == "SOKOBAN") {
        EXPECT_NE(game().puzzle()->positionText(), resumed) << "the hint plays on";
    } else {
        EXPECT_GT(game().puzzle()->marksShown("steps"), 0) << "the hint shows the way again";
    }
}

INSTANTIATE_TEST_SUITE_P(Solvers, KillDuringAHint,
                         testing::Values(HintedLevel{"SOKOBAN", 4, 49, 3}, HintedLevel{"UNBLOCK", 2, 30, 1}),
                         [](const auto& info) { return std::string(info.param.game); });

using KillAtThePaidAnswer = GameTest;

constexpr int kCoinsBefore = 500;

/// Buys the pack with `kCoinsBefore` coins saved, up to the tap that pays for it.
void buyThePack(Driver& game) {
    ASSERT_TRUE(game.home());
    store().set(key::kCoins, kCoinsBefore);
    ASSERT_TRUE(store().saveNow());
    sdkTool().myPurchase(kPack);
    ASSERT_TRUE(game.host().waitUntil([] { return standin::shows(standin::kStorePanel); }));
    game.wait(1);
    const engine::Node* ok = engine::Stage::get().overlay().find(fmt::format("{}/ok", standin::kStorePanel));
    ASSERT_TRUE(ok);
    game.host().tap(ok->worldBounds().center());
}

TEST_F(KillAtThePaidAnswer, LosesNothingAndTheNextStartCreditsThePurchaseOnce) {
    earlierKilledRun([&](Driver& game) {
        // The store's answers go no further than here: the process dies just after the store has booked the
        // purchase and told the game, and before the game has seen the answer.
        bool told = false;
        platform::sdk::setReportSink([&](platform::sdk::Report report) {
            told = told || report.method == platform::sdk::Native::nativeUnconsumedPurchase;
        });
        buyThePack(game);
        for (int frame = 0; frame < 400 && !told; ++frame) game.host().tick();
        ASSERT_TRUE(told);
        EXPECT_EQ(storeBooks(folder.path()).unconsumed, 1u);
        EXPECT_EQ(store().get(kPurchases), 0);
        EXPECT_EQ(game.coins(), kCoinsBefore);
    });
    const int paid = kCoinsBefore + game_ui::shop::coinsOf(kPack);
    earlierRun([&](Driver& game) {
        ASSERT_TRUE(game.home());
        game.wait(1);
        EXPECT_EQ(game.coins(), paid);
        EXPECT_EQ(store().get(kPurchases), 1);
    });
    EXPECT_EQ(storeBooks(folder.path()).unconsumed, 0u);
    ASSERT_TRUE(game().home());
    game().wait(1);
    EXPECT_EQ(game().coins(), paid);
    EXPECT_EQ(store().get(kPurchases), 1);
}

TEST_F(KillAtThePaidAnswer, AfterTheCreditIsSavedButBeforeItIsConsumedCreditsNothingTwice) {
    earlierRun([&](Driver& game) {
        buyThePack(game);
        game.wait(2);
    });
    ASSERT_EQ(storeBooks(folder.path()).paid, 1);
    ASSERT_EQ(storeBooks(folder.path()).unconsumed, 0u);
    // As if the process had died between the save and the consumption: the store holds the purchase again.
    const Result<std::string> save = file::read(folder / core::kSaveFileName);
    ASSERT_TRUE(save);
    std::string token = core::parseRecords(core::decipher(*save)).entries["credited_purchases"];
    ASSERT_TRUE(token.ends_with(','));
    token.pop_back();
    {
        platform::desktop::LocalState state(folder / "standin/state.txt");
        state.set("unconsumed." + token, static_cast<int>(kPack) + 1);
    }
    ASSERT_TRUE(game().home());
    game().wait(1);
    EXPECT_EQ(game().coins(), kCoinsBefore + game_ui::shop::coinsOf(kPack));
    EXPECT_EQ(store().get(kPurchases), 1);
    EXPECT_EQ(storeBooks(folder.path()).unconsumed, 0u);
}

TEST_F(KillAtThePaidAnswer, APurchaseAfterTheStoresBooksWereClearedIsStillCredited) {
    earlierRun([](Driver& game) {
        buyThePack(game);
        game.wait(2);
        EXPECT_EQ(store().get(kPurchases), 1);
    });
    // The store starts its books afresh, as after a login on another account.
    platform::desktop::LocalState(folder / "standin/state.txt").clear();
    buyThePack(game());
    game().wait(2);
    EXPECT_EQ(store().get(kPurchases), 2);
    EXPECT_EQ(game().coins(), kCoinsBefore + game_ui::shop::coinsOf(kPack));
    EXPECT_TRUE(game_ui::globalData().m_ifClick);
}

}  // namespace
