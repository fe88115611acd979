#include <chrono>
#include <map>
#include <thread>

#include <gtest/gtest.h>

#include "base/FileIO.h"
#include "core/cipher/DataCipher.h"
#include "core/config/Setting.h"
#include "core/store/CCMyUserDefault.h"
#include "core/store/Keys.h"
#include "core/store/SaveRecords.h"
#include "core/store/UserFileData.h"
#include "platform/MySdkTool.h"
#include "promo/Promotion.h"
#include "support/LogCapture.h"
#include "support/game/GameTest.h"
#include "support/promo/HostileServer.h"
#include "support/standin/StandInDriver.h"

namespace {

using drive::Driver;

/// The player's files that a promotion must never reach: the save, its mirror, the settings and the stand-in's books.
const char* const kPlayersFiles[] = {core::kSaveFileName, "preferences.txt", "zephyrnook.conf", "standin/state.txt"};

std::map<std::string, std::string> playersFiles(const TempFolder& folder) {
    std::map<std::string, std::string> files;
    for (const char* name : kPlayersFiles) {
        const Result<std::string> bytes = file::read(folder / name);
        files[name] = bytes ? *bytes : "(" + bytes.error() + ")";
    }
    return files;
}

class PlayersFiles : public GameTest {};

TEST_F(PlayersFiles, AServerThatNamesItsGamesAfterThemLeavesTheSaveWholeAndTheSettingsAndBooksAsTheyWere) {
    ASSERT_TRUE(file::write(folder / "zephyrnook.conf", "ads = on\n"));
    earlierRun([](Driver& game) {
        ASSERT_TRUE(game.home());
        skipStartPopups();
        // A purchase, so that the store keeps books.
        sdkTool().myPurchase(platform::Product::Coins6k);
        standin::answer(game.host(), standin::kStorePanel, "ok");
        core::store().set(key::kCoins, 4321);
        game.wait(3);
    });
    Driver& game = this->game();
    ASSERT_TRUE(game.home());
    game.wait(3);
    const std::map<std::string, std::string> before = playersFiles(folder);
    for (const auto& [name, bytes] : before) ASSERT_FALSE(bytes.starts_with("(")) << name << ": " << bytes;

    // The promotion starts as a start of the game with the server named would start it.
    const promo_support::HostileServer server(promo_support::Attack::PlayersNames, {.requests = 50, .seconds = 60});
    core::overrideSetting("promotion.url", server.url());
    HvPushAd::install(std::make_unique<HvPushAd>());
    promo::installPromotion();
    auto* module = dynamic_cast<promo::Promotion*>(HvPushAd::GetInstance());
    ASSERT_NE(module, nullptr);
    module->Init();
    // On the wall clock, since the downloads take real time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (module->isUpdating() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        game.host().tick();
    }
    EXPECT_TRUE(module->IsCanShow());
    // The game itself saves as it runs, so the save and its mirror are the game's own whole files with the coins in
    // them; the settings and the books, which it leaves alone here, are byte for byte as they were.
    const std::map<std::string, std::string> after = playersFiles(folder);
    for (const char* name : {"zephyrnook.conf", "standin/state.txt"}) {
        EXPECT_TRUE(after.at(name) == before.at(name)) << name;
    }
    const core::ParsedSave save = core::parseRecords(core::decipher(after.at(core::kSaveFileName)));
    EXPECT_TRUE(save.whole);
    EXPECT_TRUE(save.entries.contains("ui_coins") && save.entries.at("ui_coins") == "4321");
    EXPECT_NE(after.at("preferences.txt").find("\nui_coins=4321\n"), std::string::npos);
    EXPECT_EQ(game.coins(), 4321);
}

}  // namespace
