#include <gtest/gtest.h>

#include "promo/rules/Base64.h"

namespace promo {
namespace {

std::string encode(std::string_view text) {
    return base64_encode(reinterpret_cast<const unsigned char*>(text.data()), static_cast<std::uint32_t>(text.size()));
}

TEST(Base64, MatchesTheStandardsExamplesBothWays) {
    const std::pair<std::string_view, std::string_view> examples[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, text] : examples) {
        EXPECT_EQ(encode(plain), text) << plain;
        EXPECT_EQ(base64_decode(text), plain) << text;
    }
}

TEST(Base64, EveryByteComesBack) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    const std::string text = encode(all);
    EXPECT_EQ(text.substr(0, 8), "AAECAwQF");
    EXPECT_EQ(text.substr(text.size() - 8), "/P3+/w==");
    EXPECT_EQ(base64_decode(text), all);
}

TEST(Base64, DecodingStopsAtTheFirstCharacterOutsideTheAlphabet) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Zm9v\nYmFy", "foo"},                     // a line break ends it
        {"Zm9vY", "foo"},                          // one character after a full group gives nothing
        {"Zm9vYm", "foob"},                        // two give one byte
        {"Zm9vYmF", "fooba"},                      // three give two
        {"Zm9v YmFy", "foo"},  {"Zg==Zm9v", "f"},  // padding ends it
        {"*Zm9v", ""},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(base64_decode(text), plain) << text;
}

}  // namespace
}  // namespace promo
