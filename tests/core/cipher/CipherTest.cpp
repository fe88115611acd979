/*
 * Checks the block cipher against published results in both directions, then the DataCipher
 * functions that encipher game text under the key held in the data_key setting. The cipher tests
 * drive a CRijndael object, which needs MakeKey before it can work. The DataCipher tests change
 * the setting by override or by file and compare the output with that of the default key.
 */
#include <gtest/gtest.h>

#include "base/FileIO.h"
#include "base/TempFolder.h"
#include "core/cipher/CRijndael.h"
#include "core/cipher/DataCipher.h"
#include "support/LogCapture.h"

namespace {

// Takes two digits for each byte, so "69c4" gives the two bytes 0x69 and 0xc4.
std::string fromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

// One known result. The key and both texts are in hex, while blockSize is in bytes.
struct Vector {
    std::string key;
    int blockSize;
    int mode;
    std::string plain;
    std::string enciphered;
};

TEST(Rijndael, GivesThePublishedVectorsBothWays) {
    const std::string counting = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";
    const std::string fipsText = "00112233445566778899aabbccddeeff";
    const std::string key = "2b7e151628aed2a6abf7158809cf4f3c";
    const std::string nistText = "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51";
    const std::string wideText = "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8";
    const Vector vectors[] = {
        // FIPS-197, appendix C. An unknown mode is ECB.
        {counting.substr(0, 32), 16, CRijndael::ECB, fipsText, "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {counting.substr(0, 48), 16, CRijndael::ECB, fipsText, "dda97ca4864cdfe06eaf70a0ec0d7191"},
        {counting, 16, 7, fipsText, "8ea2b7ca516745bfeafc49904b496089"},
        // NIST SP 800-38A, appendix F.
        {key, 16, CRijndael::CBC, nistText, "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"},
        {key, 16, CRijndael::CFB, nistText, "3b3fd92eb72dad20333449f8e83cfb4ac8a64537a0b3a93fcde3cdad9f1ce58b"},
        // Rijndael's wider blocks.
        {key, 24, CRijndael::ECB, wideText.substr(0, 48), "b24d275489e82bb8f7375e0d5fcdb1f481757c538b65148a"},
        {key, 32, CRijndael::ECB, wideText, "7d15479076b69a46ffb3b3beae97ad8313f622f67fedb487de9f06b9ed9c8f19"},
    };
    for (const Vector& vector : vectors) {
        const std::string keyBytes = fromHex(vector.key);
        const std::string plain = fromHex(vector.plain);
        std::string enciphered(plain.size(), '\0');
        std::string deciphered = enciphered;
        CRijndael cipher;
        // The counting bytes also serve as the starting chain block. All 32 are passed, enough for
        // the widest block tested.
        cipher.MakeKey(keyBytes.data(), fromHex(counting).data(), std::ssize(keyBytes), vector.blockSize);
        // Copied before Encrypt runs, so that Decrypt starts from the state that MakeKey left,
        // whatever enciphering does to the chain. CBC and CFB only come back to the plain text
        // from the same starting block.
        CRijndael twin = cipher;
        cipher.Encrypt(plain.data(), enciphered.data(), plain.size(), vector.mode);
        twin.Decrypt(enciphered.data(), deciphered.data(), plain.size(), vector.mode);
        EXPECT_EQ(enciphered, fromHex(vector.enciphered)) << vector.enciphered;
        EXPECT_EQ(deciphered, plain) << vector.enciphered;
    }
}

TEST(Rijndael, WritesNothingWithoutAKeyOrWholeBlocks) {
    const std::string in(32, 'a');
    // Filled with a mark that must survive every call below, so a single byte written would show.
    std::string out(32, '-');
    CRijndael cipher;
    // 20 bytes is not a Rijndael key length here, so the object stays without a key and both calls
    // after it must do nothing.
    cipher.MakeKey(in.data(), in.data(), 20, 16);
    cipher.Encrypt(in.data(), out.data(), 16, CRijndael::ECB);
    cipher.EncryptBlock(in.data(), out.data());
    // Now the key is good, which leaves the length as the only reason to refuse: 17 is not a
    // multiple of 16.
    cipher.MakeKey(in.data(), in.data(), 16, 16);
    cipher.Decrypt(in.data(), out.data(), 17, CRijndael::ECB);
    EXPECT_EQ(out, std::string(32, '-'));
}

TEST(DataCipher, PadsWithZerosUnderTheKeyThatTheSettingNames) {
    const std::string underDefault = core::encipher("ui_coins#100\r\n");
    EXPECT_EQ(underDefault, fromHex("70429d5be52963d2e1419b3c704a650a"));
    // The text is 14 bytes long, so two zeros fill the block, and decipher leaves them on. The
    // length 16 is given because a plain C string would end at the first zero.
    EXPECT_EQ(core::decipher(underDefault), std::string("ui_coins#100\r\n\0\0", 16));

    core::overrideSetting("data_key", "0123456789abcdef");
    EXPECT_NE(core::encipher("ui_coins#100\r\n"), underDefault);

    const LogCapture log;
    core::overrideSetting("data_key", "too short");
    // A key of the wrong length falls back to the default key. The log names the setting but must
    // not reveal its value.
    EXPECT_EQ(core::encipher("ui_coins#100\r\n"), underDefault);
    EXPECT_TRUE(log.contains("data_key"));
    EXPECT_FALSE(log.contains("too short"));
}

TEST(DataCipher, AKeyOfTheWrongLengthInTheFileIsWarnedAboutOnceWithItsLine) {
    // Taken before the file is loaded, as the reference for the fallback.
    const std::string underDefault = core::encipher("ui_coins#100\r\n");
    const TempFolder folder;
    ASSERT_TRUE(file::write(folder / "zephyrnook.conf", "ads = on\ndata_key = too short\n"));
    core::loadSettingsFile(folder / "zephyrnook.conf");
    const LogCapture log;
    // Three rounds make six uses of the bad key, and the check below makes a seventh, yet only one
    // warning may be logged.
    for (int use = 0; use < 3; ++use) {
        EXPECT_EQ(core::decipher(core::encipher("ui_coins#100\r\n")), std::string("ui_coins#100\r\n\0\0", 16));
    }
    EXPECT_EQ(core::encipher("ui_coins#100\r\n"), underDefault);
    ASSERT_EQ(log.problems().size(), 1U);
    EXPECT_NE(log.problems()[0].find("zephyrnook.conf:2: data_key must be 16 bytes long"), std::string::npos)
        << log.problems()[0];
    EXPECT_FALSE(log.contains("too short"));
}

}  // namespace
