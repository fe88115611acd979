/*
 * Checks the HTTP client against servers run by the test itself: what is sent and received, the
 * timeout, and the refusal of unknown certificates and local files. Every request goes through one
 * helper, which ticks the stage until the callback has stored the answer. A request that fails
 * before any answer has status 0 and a text in error.
 */
#include <future>
#include <optional>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "base/FileIO.h"
#include "base/TempFolder.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Serving.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

HttpResponse fetch(HttpRequest request) {
    HttpClient client;
    std::optional<HttpResponse> answer;
    client.send(std::move(request), [&, caller = std::this_thread::get_id()](const HttpResponse& response) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        answer = response;
    });
    // There is no deadline here, so the loop relies on the client calling back for failures too.
    while (!answer) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Stage::get().tick();
    }
    return *answer;
}

TEST(HttpClient, PostsHeadersAndBodyAndAnswersOnTheEnginesThread) {
    httplib::Server server;
    server.Post("/", [](const httplib::Request& request, httplib::Response& response) {
        response.status = 201;
        response.set_content(request.get_header_value("Token") + request.body, "text/plain");
    });
    const Serving serving(server);
    const HttpResponse response = fetch({serving.url("http"), HttpRequest::Method::Post, {"Token: a"}, "bc"});
    // A status other than the usual 200 shows that the server's own is passed on. The body joins
    // the header's "a" to the posted "bc", so one comparison proves that both arrived.
    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.body, "abc");
}

TEST(HttpClient, GivesUpOnASilentServer) {
    std::promise<void> release;
    httplib::Server server;
    server.Get("/", [&](const httplib::Request&, httplib::Response&) { release.get_future().wait(); });
    const Serving serving(server);
    const HttpResponse response = fetch({.url = serving.url("http"), .timeoutSeconds = 0.1f});
    release.set_value();
    EXPECT_EQ(response.status, 0);
    EXPECT_NE(response.error.find("Timeout"), std::string::npos);
}

TEST(HttpClient, RefusesASelfSignedCertificate) {
    const TempFolder folder;
    // The key is left without a passphrase so that the server can load it unattended. The test
    // needs the openssl command and fails at the next check without it.
    const std::string command = fmt::format(
        "cd {} && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=127.0.0.1 "
        "-keyout key -out certificate 2>/dev/null",
        folder.path());
    ASSERT_EQ(std::system(command.c_str()), 0);
    httplib::SSLServer server((folder / "certificate").c_str(), (folder / "key").c_str());
    const Serving serving(server);
    const HttpResponse response = fetch({.url = serving.url("https")});
    EXPECT_EQ(response.status, 0);
    EXPECT_NE(response.error.find("cert"), std::string::npos) << response.error;
}

TEST(HttpClient, ReadsNoLocalFiles) {
    const TempFolder folder;
    ASSERT_TRUE(file::write(folder / "secret", "secret"));
    // The file exists and can be read, so an empty body means that the client refused it, not that
    // nothing was there.
    EXPECT_EQ(fetch({.url = "file://" + folder / "secret"}).body, "");
}

}  // namespace
}  // namespace engine
