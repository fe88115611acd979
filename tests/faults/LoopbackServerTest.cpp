#include <memory>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "drive/driver/ChildProcess.h"
#include "support/promo/PackServer.h"

namespace {

/// Asks the server for its configuration, as a game would, and reads the answer to its end.
std::string fetchConfig(const std::string& url) {
    const int port = std::stoi(url.substr(url.rfind(':') + 1));
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        const std::string request = "GET /pushad/config.json HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
        if (write(socket, request.data(), request.size()) == static_cast<ssize_t>(request.size())) {
            char buffer[4096];
            for (ssize_t got; (got = read(socket, buffer, sizeof buffer)) > 0;) answer.append(buffer, got);
        }
    }
    close(socket);
    return answer;
}

/// A copy of the process made while the server's threads start or finish an answer must still be free to allocate:
/// under the address sanitizer, whose allocator takes no care of a fork, a lock held by one of them would be held
/// in the copy for ever. The copy ends itself after a while, so that such a lock fails the test instead of hanging it.
bool aCopyAllocates() {
    drive::ChildProcess copy([] {
        alarm(20);
        std::vector<std::unique_ptr<char[]>> blocks;
        for (int i = 0; i < 20'000; ++i) blocks.push_back(std::make_unique<char[]>(1 + i % 4096));
        return true;
    });
    return copy.succeeded();
}

TEST(LoopbackServer, LeavesACopyOfTheProcessFreeToAllocateAsItStartsAndAfterAnAnswer) {
    for (int round = 0; round < 20; ++round) {
        promo_support::Server server;
        server.putConfig(std::string(100'000, 'x'));
        EXPECT_TRUE(aCopyAllocates()) << "a copy made as the server started, in round " << round;
        EXPECT_NE(fetchConfig(server.url()).find("200 OK"), std::string::npos);
        EXPECT_TRUE(aCopyAllocates()) << "a copy made just after an answer, in round " << round;
    }
}

}  // namespace
