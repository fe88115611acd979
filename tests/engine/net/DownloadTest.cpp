/*
 * Checks downloads against a local HTTP server, with the body kept in memory or put in a file. The
 * server answers on threads of its own, while progress and results reach the test during stage
 * ticks, so each test ticks the stage until what it waits for has happened. A download to a file
 * grows in a neighbour ending in .part, which takes the file's place only on success; many checks
 * look at both names to see that neither is left wrong.
 */
#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <thread>

#include <gmock/gmock.h>

#include "base/FileIO.h"
#include "base/TempFolder.h"
#include "engine/net/Download.h"
#include "engine/net/Serving.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

constexpr std::string_view kBody = "the whole of the body";

std::string contents(const std::string& path) {
    const Result<std::string> text = file::read(path);
    // A missing file gives a text that no test serves or writes, so a comparison fails with a
    // readable message.
    return text ? *text : "(none)";
}

class Downloading : public testing::Test {
protected:
    // The routes are set before a test creates its Serving, which starts from this server.
    Downloading() {
        server.Get("/body", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(kBody), "text/plain");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("not here", "text/plain");
        });
    }
    // Runs before the members are destroyed, so the stage is emptied while the download still
    // exists.
    ~Downloading() override { Stage::get().clear(); }

    /// Starts `request` and ticks until it answers.
    DownloadResult fetch(DownloadRequest request) {
        std::optional<DownloadResult> answer;
        // The caller's thread is noted at the start and compared in the callback, which shows that
        // the answer comes from the tick and not from a network thread.
        download.start(std::move(request), [&, caller = std::this_thread::get_id()](const DownloadResult& result) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            answer = result;
        });
        tickUntil([&] { return answer.has_value(); });
        // A failed assertion in tickUntil leaves only that function, so a missing answer has to
        // become a failed result here.
        return answer.value_or(DownloadResult{.error = "no answer"});
    }

    static void tickUntil(const std::function<bool()>& condition) {
        // The condition is tested before each tick, so nothing is ticked once it holds. Ten
        // seconds without it fail the test instead of hanging it. ASSERT_LT needs a function that
        // returns void, which is why the outcome is not returned.
        for (const auto deadline = std::chrono::steady_clock::now() + 10s; !condition();) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            std::this_thread::sleep_for(1ms);
            Stage::get().tick();
        }
    }

    // The download is destroyed first, being last, then the folder it writes to, then the server.
    httplib::Server server;
    TempFolder folder;
    Download download;
};

TEST_F(Downloading, KeepsACheckedBodyInMemoryOrPutsItInItsFile) {
    const Serving serving(server);
    const DownloadResult inMemory = fetch({.url = serving.url("http", "body"), .sha256 = sha256Hex(kBody)});
    EXPECT_TRUE(inMemory.succeeded()) << inMemory.error;
    EXPECT_EQ(inMemory.status, 200);
    EXPECT_EQ(inMemory.body, kBody);

    ASSERT_TRUE(file::write(folder / "pack", "the old one"));
    const DownloadResult inFile = fetch({.url = serving.url("http", "body"), .path = folder / "pack"});
    EXPECT_TRUE(inFile.succeeded()) << inFile.error;
    // With a path given, the body is found in the file only.
    EXPECT_EQ(inFile.body, "");
    EXPECT_EQ(contents(folder / "pack"), kBody);
    EXPECT_FALSE(file::exists(folder / "pack.part"));
}

TEST_F(Downloading, AFailureLeavesTheFileAsItWasAndNoPartBehind) {
    const Serving serving(server);
    std::string wrongSum = sha256Hex(kBody);
    // Changing one digit keeps the sum well formed, so it fails by comparison and not by its
    // shape.
    wrongSum[0] = wrongSum[0] == '0' ? '1' : '0';
    const struct {
        const char* what;
        DownloadRequest request;
        const char* error;
    } cases[] = {
        {"an answer of 404", {.url = serving.url("http", "missing")}, "answered 404"},
        {"a wrong checksum", {.url = serving.url("http", "body"), .sha256 = wrongSum}, "checksum"},
        {"a body too long", {.url = serving.url("http", "body"), .largestBytes = 8}, "longer than 8 bytes"},
        {"no server", {.url = "http://127.0.0.1:1/"}, "onnect"},
        {"a scheme not spoken", {.url = "file://" + folder / "pack"}, "rotocol"},
    };
    for (const auto& [what, request, error] : cases) {
        ASSERT_TRUE(file::write(folder / "pack", "the old one"));
        DownloadRequest toFile = request;
        toFile.path = folder / "pack";
        // Each case runs twice, in memory and to a file. The file already holds something, so that
        // a failure which empties or removes it shows.
        for (const DownloadRequest& attempt : {request, toFile}) {
            const DownloadResult result = fetch(attempt);
            EXPECT_FALSE(result.succeeded()) << what;
            EXPECT_THAT(result.error, HasSubstr(error)) << what;
            EXPECT_EQ(result.body, "") << what;
        }
        EXPECT_EQ(contents(folder / "pack"), "the old one") << what;
        EXPECT_FALSE(file::exists(folder / "pack.part")) << what;
    }
}

TEST_F(Downloading, NeverWritesThroughALinkPlantedAtItsFilesAndKeepsThemPrivate) {
    namespace fs = std::filesystem;
    const Serving serving(server);
    for (const bool hard : {false, true}) {
        ASSERT_TRUE(file::write(folder / "outside", "not the game's"));
        // Removing a link removes only the link, so what it points to stays for the next round.
        fs::remove(folder / "pack.part");
        fs::remove(folder / "pack");
        if (hard) {
            // A hard link is the same file under another name, which a check for symbolic links
            // alone would not notice. Writing into the part file in place would change the outside
            // file.
            fs::create_hard_link(folder / "outside", folder / "pack.part");
        } else {
            fs::create_symlink(folder / "outside", folder / "pack.part");
        }
        const DownloadResult result = fetch({.url = serving.url("http", "body"), .path = folder / "pack"});
        EXPECT_TRUE(result.succeeded()) << result.error;
        EXPECT_EQ(contents(folder / "outside"), "not the game's") << (hard ? "hard link" : "symbolic link");
        EXPECT_EQ(contents(folder / "pack"), kBody);
        // Owner may read and write, nobody else may do anything.
        EXPECT_EQ(fs::status(folder / "pack").permissions(), fs::perms(0600));
    }
    // A link at the place itself is replaced by the file.
    fs::remove(folder / "pack");
    fs::create_symlink(folder / "outside", folder / "pack");
    EXPECT_TRUE(fetch({.url = serving.url("http", "body"), .path = folder / "pack"}).succeeded());
    EXPECT_FALSE(fs::is_symlink(folder / "pack"));
    EXPECT_EQ(contents(folder / "outside"), "not the game's");
}

TEST_F(Downloading, GivesUpOnASilentServer) {
    std::promise<void> release;
    // The handler waits until the test lets it go, so no answer can come before the timeout. A
    // promise gives out its future once, so this route serves a single request.
    server.Get("/silent", [&](const httplib::Request&, httplib::Response&) { release.get_future().wait(); });
    const Serving serving(server);
    const DownloadResult result = fetch({.url = serving.url("http", "silent"), .timeoutSeconds = 0.2f});
    // Comes after the fetch has given up; without it the handler's thread would wait for ever.
    release.set_value();
    EXPECT_THAT(result.error, HasSubstr("Timeout"));
}

/// Serves `parts` pieces of 1000 bytes, with a pause before each after the first, until it is let go.
void serveSlowly(httplib::Server& server, int parts, std::shared_future<void> release) {
    // Everything is captured by value because the handler runs after this function has returned; a
    // shared future can be copied into it and waited on for each piece.
    server.Get("/slow", [=](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(static_cast<size_t>(parts) * 1000, "application/octet-stream",
                                      [=](size_t offset, size_t, httplib::DataSink& sink) {
                                          // The wait is both the pause and the way out: it lasts
                                          // 20 ms while the promise is unset and returns at once
                                          // when it is set, so the rest is sent without delay.
                                          if (offset > 0) release.wait_for(20ms);
                                          return sink.write(std::string(1000, 'x').data(), 1000);
                                      });
    });
}

TEST_F(Downloading, ReportsProgressOnTheEnginesThreadUpToTheWhole) {
    // Never set, so all nine pauses are kept, at least 180 ms in all, which leaves time for more
    // than one report.
    std::promise<void> never;
    serveSlowly(server, 10, never.get_future().share());
    const Serving serving(server);
    std::vector<std::pair<std::uint64_t, std::uint64_t>> seen;
    bool done = false;
    download.start(
        {.url = serving.url("http", "slow"), .path = folder / "pack"},
        [&](const DownloadResult& result) {
            EXPECT_TRUE(result.succeeded()) << result.error;
            done = true;
        },
        [&](std::uint64_t received, std::uint64_t total) { seen.emplace_back(received, total); });
    tickUntil([&] { return done; });
    ASSERT_GE(seen.size(), 2u);
    // Pairs compare by the bytes received first, so this holds only if that count never falls.
    EXPECT_TRUE(std::ranges::is_sorted(seen));
    EXPECT_EQ(seen.back().first, 10000u);
    EXPECT_EQ(seen.back().second, 10000u);
    EXPECT_EQ(contents(folder / "pack").size(), 10000u);
}

TEST_F(Downloading, CancellingStopsItAndLeavesNoFileNorAnswer) {
    std::promise<void> release;
    // A thousand pieces with 20 ms between them take about 20 seconds, so the download is surely
    // unfinished when it is cancelled.
    serveSlowly(server, 1000, release.get_future().share());
    const Serving serving(server);
    bool answered = false;
    std::uint64_t received = 0;
    download.start(
        {.url = serving.url("http", "slow"), .path = folder / "pack"}, [&](const DownloadResult&) { answered = true; },
        [&](std::uint64_t bytes, std::uint64_t) { received = bytes; });
    tickUntil([&] { return received > 0; });
    ASSERT_TRUE(file::exists(folder / "pack.part"));
    download.cancel();
    // Checked before any further tick: cancelling has stopped the download and removed the part
    // file by the time it returns.
    EXPECT_FALSE(download.running());
    EXPECT_FALSE(file::exists(folder / "pack.part"));
    EXPECT_FALSE(file::exists(folder / "pack"));
    release.set_value();
    // Gives an answer that was already on its way the chance to arrive, which it must not.
    for (int i = 0; i < 10; ++i) Stage::get().tick();
    EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace engine
