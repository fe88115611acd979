/*
 * Checks the XXTEA functions in their string form and their byte form, by round trips, by refusals
 * and against fixed bytes. Sealed data is the text padded to four-byte words, followed by a word
 * with its length. Both forms refuse the same damaged input: the string form with an empty string,
 * the byte form with null.
 */
#include <gtest/gtest.h>

#include "promo/rules/Xxtea.h"

namespace promo {
namespace {

const std::string kKey = "qzrvtpwnk@62!";

TEST(Xxtea, FiveBytesBecomeTwoWordsAndTheLengthAndComeBack) {
    const std::string sealed = xxtea_encrypt("hello", kKey);
    // Five bytes fill two words after padding, and the length word makes three: 12 bytes.
    EXPECT_EQ(sealed.size(), 12u);
    EXPECT_NE(sealed.substr(0, 5), "hello");
    EXPECT_EQ(xxtea_decrypt(sealed, kKey), "hello");
}

TEST(Xxtea, AWrongKeyOrACutTextGivesNothing) {
    const std::string sealed = xxtea_encrypt("hello", kKey);
    EXPECT_EQ(xxtea_decrypt(sealed, "another key"), "");
    // Eleven bytes are not a whole number of words, and four are a single word, too few for the
    // cipher.
    EXPECT_EQ(xxtea_decrypt(sealed.substr(0, 11), kKey), "");
    EXPECT_EQ(xxtea_decrypt(sealed.substr(0, 4), kKey), "");
    EXPECT_EQ(xxtea_decrypt("", kKey), "");
}

TEST(Xxtea, AShortKeyIsPaddedWithZerosAndALongOneCut) {
    using namespace std::string_literals;
    // The key has 13 characters, so three zeros fill it to 16. The s suffix keeps them, as a plain
    // literal would end at the first zero.
    EXPECT_EQ(xxtea_encrypt("some text", kKey), xxtea_encrypt("some text", kKey + "\0\0\0"s));
    EXPECT_EQ(xxtea_encrypt("some text", "0123456789abcdefXYZ"), xxtea_encrypt("some text", "0123456789abcdef"));
}

TEST(Xxtea, EmptyDataIsOneLengthWordThatDoesNotDecipher) {
    // Only the length word is left, and it stays in the clear because the cipher needs at least
    // two words.
    EXPECT_EQ(xxtea_encrypt("", kKey), std::string(4, '\0'));
}

TEST(Xxtea, LongAndBinaryTextsComeBackWhole) {
    std::string data;
    // The multiplier is odd, so the text runs through all 256 byte values. It starts with a zero
    // byte, so the length word, not a zero, has to mark the end.
    for (int i = 0; i < 10'000; ++i) data += static_cast<char>((i * 7919) % 256);
    for (const std::size_t length : {1u, 3u, 4u, 7u, 8u, 9u, 10'000u}) {
        const std::string plain = data.substr(0, length);
        EXPECT_EQ(xxtea_decrypt(xxtea_encrypt(plain, kKey), kKey), plain) << length;
    }
}

TEST(Xxtea, MatchesThePublishedBlockCipher) {
    // "hello" under the promotion key, worked out by hand from the published algorithm, which gives ab043705808c5d57
    // for two zero words under a zero key.
    const std::string sealed = xxtea_encrypt("hello", kKey);
    // Fixed bytes catch a mistake that sealing and opening share, which a round trip would hide.
    const unsigned char expected[] = {0xd9, 0x15, 0x1f, 0x40, 0x01, 0x10, 0x15, 0xe2, 0xbe, 0xc7, 0xdf, 0x05};
    EXPECT_EQ(sealed, std::string(reinterpret_cast<const char*>(expected), sizeof expected));
}

const unsigned char* bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

TEST(Xxtea, TheByteFormsGiveTheSameBytesWithAZeroAfterThem) {
    const unsigned char expected[] = {0xd9, 0x15, 0x1f, 0x40, 0x01, 0x10, 0x15, 0xe2, 0xbe, 0xc7, 0xdf, 0x05};
    // Starts at a wrong value to show that the call sets it.
    std::uint32_t length = 99;
    const Bytes sealed = xxtea_encrypt(bytes("hello"), 5, bytes(kKey), 13, &length);
    ASSERT_NE(sealed, nullptr);
    ASSERT_EQ(length, sizeof expected);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sealed.get()), length),
              std::string(reinterpret_cast<const char*>(expected), sizeof expected));
    EXPECT_EQ(sealed[length], 0);

    const Bytes plain = xxtea_decrypt(sealed.get(), length, bytes(kKey), 13, &length);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(plain.get()), length), "hello");
    EXPECT_EQ(plain[5], 0);
}

TEST(Xxtea, TheByteFormsGiveNullWhereTheStringFormsGiveNothing) {
    const std::string sealed = xxtea_encrypt("hello", kKey);
    std::uint32_t length = 99;
    EXPECT_EQ(xxtea_decrypt(bytes(sealed), 12, bytes("another key"), 11, &length), nullptr);
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(xxtea_decrypt(bytes(sealed), 11, bytes(kKey), 13, &length), nullptr);
    EXPECT_EQ(xxtea_decrypt(bytes(sealed), 4, bytes(kKey), 13, &length), nullptr);
    EXPECT_EQ(xxtea_decrypt(nullptr, 0, bytes(kKey), 13, &length), nullptr);
    EXPECT_EQ(xxtea_encrypt(nullptr, 5, bytes(kKey), 13, &length), nullptr);

    // Null is accepted as data only with length 0; with length 5 it is refused above.
    const Bytes empty = xxtea_encrypt(nullptr, 0, bytes(kKey), 13, &length);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(empty.get()), length), std::string(4, '\0'));
}

}  // namespace
}  // namespace promo
