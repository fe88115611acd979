#include <gtest/gtest.h>

#include "promo/rules/Address.h"

namespace promo {
namespace {

TEST(PromoAddress, PlainHttpGoesToThisMachineOnlyAndNoAddressCarriesAUserPart) {
    const std::pair<const char*, bool> cases[] = {
        {"https://promotions.example/pushad/", true},
        {"https://promotions.example:8443/pushad/", true},
        {"http://127.0.0.1/pushad/", true},
        {"http://127.0.0.1:8080/pushad/", true},
        {"http://localhost:1/pushad/", true},
        {"http://[::1]:9000/pushad/", true},
        {"http://127.0.0.1", true},
        // A user part sends the rest on as a login to whatever host follows it.
        {"http://127.0.0.1:1@promotions.example/pushad/", false},
        {"http://127.0.0.1@promotions.example/", false},
        {"https://name:secret@promotions.example/pushad/", false},
        {"http://127.0.0.1.promotions.example/", false},
        {"http://localhost.example/", false},
        {"http://127.0.0.2/", false},
        {"http://promotions.example/pushad/", false},
        {"http://127.0.0.1:0/", false},
        {"http://127.0.0.1:65536/", false},
        {"http://127.0.0.1:80x/", false},
        {"http://[::1/", false},
        {"http://[::1]x/", false},
        {"http://127.0.0.1\\@promotions.example/", false},
        {"http://127.0.0.1#@promotions.example/", false},
        {"http://127.0.0.1?@promotions.example/", false},
        {"http://127.0.0.1 /", false},
        {"HTTP://127.0.0.1/", false},
        {"ftp://127.0.0.1/", false},
        {"file:///etc/", false},
        {"127.0.0.1/pushad/", false},
        {"", false},
    };
    for (const auto& [url, allowed] : cases) EXPECT_EQ(static_cast<bool>(checkServerAddress(url)), allowed) << url;
}

TEST(PromoAddress, TakesTheHostPortAndPathApart) {
    const auto address = parseAddress("http://[::1]:9000/pushad/");
    ASSERT_TRUE(address);
    EXPECT_EQ(address->scheme, "http");
    EXPECT_EQ(address->host, "[::1]");
    EXPECT_EQ(address->port, 9000);
    EXPECT_EQ(address->path, "/pushad/");
    EXPECT_EQ(parseAddress("http://127.0.0.1:1@elsewhere/").error(), "the address has a user part");
}

}  // namespace
}  // namespace promo
