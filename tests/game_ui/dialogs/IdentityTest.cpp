/*
 * Drives the identity dialog in a running game against an HTTP server on a loopback port, and
 * checks what was sent, what was stored and what the player sees. A test calls serve() to start
 * the server, submit() to fill in and send the form, and await() to run the game until the answer
 * has been handled. The handler runs on the server's thread and takes the mutex hold before it
 * touches requests, status and reply, so a test can delay an answer by holding that mutex. Some
 * tests play an earlier run first and then look at what the next start makes of the saved state.
 */
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "base/FileIO.h"
#include "core/config/Setting.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "game_ui/net/HttpHelper.h"
#include "game_ui/net/json/Json.h"
#include "support/LogCapture.h"
#include "support/game/GameTest.h"

namespace {

using core::store;
using drive::Driver;
using game_ui::globalData;
using game_ui::localized;

// Characters 7 to 14 are the birth date, 19900307 here and 20150307 in the next number. They are
// the part that a masked number keeps, so the age can still be worked out from it.
constexpr char kAdult[] = "11010119900307123X";
constexpr char kMinor[] = "110101201503071234";
constexpr char kToken[] = "Rm4TqzPLe8WcnHy2BsVoK";
constexpr char kPass[] = R"({"RepCode":200,"data":{"errcode":0,"result":{"pi":"person-4711"}}})";
/// From the usual date to Friday, 20:30 in the region.
constexpr std::time_t kToPlayWindow = 2 * 86400 + 1800;

/// The region's rules are on, and the verification service runs on a loopback port.
class Identity : public GameTest {
protected:
    // Set in the constructor, so the rules are on before a test body touches the game.
    Identity() { core::overrideSetting("identity_region", "on"); }
    // stop() ends listen_after_bind(). The thread is declared after the server and so is destroyed
    // first, and its destructor joins; without stop() that join would wait for a loop that goes on
    // listening.
    ~Identity() override { m_server.stop(); }

    // Call it once per test, as there is one server and one thread. It points the game at the new
    // server and returns the host, for tests that need the address themselves.
    std::string serve() {
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            // A test that holds this lock keeps the request unanswered, and unrecorded too, until
            // it lets go.
            const std::lock_guard lock(hold);
            requests.push_back(request);
            response.status = status;
            response.body = reply;
        };
        m_server.Post("/verifyrealname/check", answer).Get("/", answer);
        const std::string host = fmt::format("http://127.0.0.1:{}", m_server.bind_to_any_port("127.0.0.1"));
        core::overrideSetting("identity.host", host);
        // The port is bound before the thread starts, so the host is complete by now. The loop
        // below holds the test back until the server reports that it is running.
        m_thread = std::jthread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::yield();
        return host;
    }

    // Can be called again on a dialog that is still open, since it empties both fields first. A
    // failed ASSERT leaves only this helper, not the test that called it.
    void submit(std::string_view name, std::string_view number) {
        ASSERT_TRUE(game().waitFor("CheckIDLayer"));
        game().wait(1);
        for (const auto& [field, text] : {std::pair{"CheckIDLayer/name", name}, {"CheckIDLayer/number", number}}) {
            game().tap(field);
            // Eighteen presses clear a full number, and also the longest name, which the form cuts
            // at 18 characters.
            for (int i = 0; i < 18; ++i) game().host().press(engine::Key::Backspace);
            engine::Stage::get().input().text(text);
        }
        game().tap("CheckIDLayer/videoBtn");
    }

    /// The service answers in real time.
    void await(const std::function<bool()>& answered = [] { return globalData().m_ifClick; }) {
        // Game time alone would not let the reply arrive, so each turn sleeps for a real
        // millisecond and then ticks the game. The default condition relies on m_ifClick staying
        // false while a request is under way.
        while (!answered()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            game().host().tick();
        }
    }

    // Looks for the key itself, so even an empty number left in the store would fail.
    void expectTip(const char* key) {
        await();
        EXPECT_EQ(game().text("floatingTip"), localized(key));
        EXPECT_FALSE(store().findKey(key::kIdentityNumber.name) || store().get(key::kIdentityChecked));
    }

    std::mutex hold;
    std::vector<httplib::Request> requests;
    std::string reply = kPass;
    int status = 200;

private:
    httplib::Server m_server;
    std::jthread m_thread;
};

TEST_F(Identity, AnAdultPassesForGoodAndNoFileOrLogHoldsASecret) {
    earlierRun([this](Driver& game) {
        const LogCapture log;
        serve();
        // The name has 20 characters and the expected body holds the first 18. The cut counts
        // characters, not bytes, and the quote and the backslash count as one each although JSON
        // writes them as two.
        submit(R"(李"\一二三四五六七八九十一二三四五六七)", kAdult);
        await();
        EXPECT_FALSE(game.isOpen("CheckIDLayer"));
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].body,
                  R"({"game":"tessarine","idNum":"11010119900307123X","name":"李\"\\一二三四五六七八九十一二三四五"})");
        EXPECT_EQ(requests[0].get_header_value("token"), kToken);
        EXPECT_EQ(requests[0].get_header_value("Content-Type"), "application/json; charset=utf-8");
        EXPECT_TRUE(log.contains("response code: 200"));
        // The last of the three is the person's id from the reply, which must stay out of the log
        // like the number and the token that were sent.
        for (const char* secret : {kAdult, kToken, "person-4711"}) EXPECT_FALSE(log.contains(secret));
    });

    ASSERT_TRUE(game().home());
    // The second start reaches home without a form to fill in, and only the masked number is left
    // of what was typed.
    EXPECT_EQ(store().get(key::kIdentityNumber), "******19900307****");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        if (!entry.is_regular_file()) continue;
        // A save's spare file can be swapped away between the listing and the read.
        const Result<std::string> bytes = file::read(entry.path());
        if (!bytes && !std::filesystem::exists(entry.path())) continue;
        ASSERT_TRUE(bytes) << entry;
        for (const char* secret : {kAdult, kToken}) EXPECT_EQ(bytes->find(secret), std::string::npos) << entry;
    }
}

TEST_F(Identity, AMinorPlaysUntilTheWindowCloses) {
    // The window closes 30 minutes, or 1800 seconds, after this start. The waits below add up to 1
    // + 1 + 1740 = 1742 seconds with play still allowed, and 62 more make 1804, just past the end.
    options.date += kToPlayWindow;
    serve();
    submit("Li", kMinor);
    await();
    game().wait(1);
    EXPECT_FALSE(game().shows("CheckIDLayer/closeBtn"));
    ASSERT_TRUE(game().tap("CheckIDLayer/videoBtn") && game().home());
    game().wait(29 * 60);
    EXPECT_FALSE(game().isOpen("CheckIDLayer"));
    game().wait(62);
    // Back must not dismiss the dialog, or the tap on closeBtn in the next step would find
    // nothing.
    game().back();
    ASSERT_TRUE(game().tap("CheckIDLayer/closeBtn"));
    EXPECT_TRUE(engine::Stage::get().quitRequested());
}

TEST_F(Identity, OutsideTheWindowAMinorCanOnlyQuitAndThePassIsKept) {
    earlierKilledRun([this](Driver& game) {
        serve();
        submit("Li", kMinor);
        await();
        game.wait(1);
        EXPECT_FALSE(game.shows("CheckIDLayer/videoBtn"));
        game.tap("CheckIDLayer/closeBtn");
        EXPECT_TRUE(engine::Stage::get().quitRequested());
    });
    // A form still to be filled in would show videoBtn, which sends it. Its absence in a run that
    // submitted nothing shows that the verdict came from what the earlier run stored.
    ASSERT_TRUE(game().waitFor("CheckIDLayer"));
    EXPECT_FALSE(game().shows("CheckIDLayer/videoBtn"));
}

TEST_F(Identity, AFullNumberInAnOldSaveStillTellsTheAge) {
    // Stores the number unmasked. The birth date stands at the same place in both forms, so the
    // age must come out the same.
    earlierRun([](Driver&) {
        store().set(key::kIdentityChecked, true);
        store().set(key::kIdentityNumber, kMinor);
    });
    ASSERT_TRUE(game().waitFor("CheckIDLayer"));
    EXPECT_FALSE(game().shows("CheckIDLayer/videoBtn"));
}

TEST_F(Identity, EachFailureShowsItsTipAndStoresNothing) {
    // No server has been started yet, so this is the case of a service that does not answer.
    submit("Li", kAdult);
    expectTip("check_cn_id_tip_3");
    const std::string host = serve();
    // An empty name, a number of 17 characters and an empty form are turned down before anything
    // is sent, which the check on requests after the loop confirms.
    for (const auto& [name, number] : {std::pair{"", kAdult}, {"Li", "11010119900307123"}, {"", ""}}) {
        submit(name, number);
        expectTip("check_cn_id_tip_2");
    }
    EXPECT_TRUE(requests.empty());

    for (const auto& [text, tip] :
         {std::pair{R"({"RepCode":500})", "check_cn_id_tip_3"}, {"<html>", "check_cn_id_tip_2"}}) {
        reply = text;
        submit("Li", kAdult);
        expectTip(tip);
    }
    // It speaks no TLS, so it cannot show a certificate.
    core::overrideSetting("identity.host", host.substr(std::string_view("http://").size()));
    // A host without a scheme is called over https, and the handshake with this plain HTTP server
    // fails.
    submit("Li", kAdult);
    expectTip("check_cn_id_tip_3");
}

TEST_F(Identity, ItCannotBeDismissedButTheTestPairPasses) {
    core::overrideSetting("identity.test_name", "TenLetters");
    core::overrideSetting("identity.test_number", "123456");
    core::overrideSetting("identity.test_identity", kAdult);
    ASSERT_TRUE(game().waitFor("CheckIDLayer"));
    game().wait(1);
    // After back and closeBtn the number field is out of sight, and videoBtn leads back to the
    // form that submit() fills in.
    game().back();
    game().tap("CheckIDLayer/closeBtn");
    EXPECT_FALSE(game().shows("CheckIDLayer/number"));
    game().wait(1);
    game().tap("CheckIDLayer/videoBtn");
    submit("TenLetters", "123456");
    EXPECT_FALSE(game().isOpen("CheckIDLayer"));
    // The stored number is the mask of the configured test identity, not of the 123456 that was
    // typed.
    EXPECT_EQ(store().get(key::kIdentityNumber), "******19900307****");
}

TEST_F(Identity, OneRequestIsSentAndAReplyAfterTheLayerHasGoneIsDropped) {
    serve();
    {
        // The service cannot answer inside this block, so the second tap and the removal of the
        // layer both happen while the first request is pending. The block has to end before
        // await(), or no reply would ever come.
        const std::lock_guard slowService(hold);
        submit("Li", kAdult);
        game().tap("CheckIDLayer/videoBtn");
        game().find("CheckIDLayer")->removeFromParent();
    }
    await();
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_FALSE(store().get(key::kIdentityChecked));
}

TEST_F(Identity, TheHttpHelperAnswersForAnyStatusAndSkipsAnEmptyCallback) {
    const std::string url = serve() + "/";
    status = 500;
    std::optional<bool> gotObject;
    // The request without a callback goes first, so the second one also shows that the game got
    // past it. That order is why the header is looked up in requests.at(1).
    HttpHelper::getInstance()->get(url, {}, {});
    HttpHelper::getInstance()->get(url, {"X-Mood: calm"}, [&](int answered, const rapidjson::Document* body) {
        // A status of 500 still counts as answered, and its body is parsed and handed over.
        gotObject = answered == 1 && body->IsObject();
    });
    await([&] { return gotObject.has_value(); });
    EXPECT_TRUE(*gotObject);
    EXPECT_EQ(requests.at(1).get_header_value("X-Mood"), "calm");
}

}  // namespace
