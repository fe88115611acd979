/*
 * Applies CRijndael to whole strings, reading the data key and building a new cipher on every
 * call.
 */
#include "core/cipher/DataCipher.h"

#include "core/cipher/CRijndael.h"

namespace core {
namespace {

constexpr int kKeyLength = 16;
constexpr int kBlockSize = 16;

CRijndael makeCipher() {
    const std::string key = kDataKey.get();
    CRijndael cipher;
    // MakeKey reads 16 bytes here; the length declared in kDataKey ensures they are there.
    cipher.MakeKey(key.data(), nullptr, kKeyLength, kBlockSize);
    return cipher;
}

std::string padToBlocks(std::string_view bytes) {
    std::string padded(bytes);
    // Rounds up, because Encrypt and Decrypt refuse partial blocks: 17 bytes become 32, while 16
    // stay 16.
    padded.resize((bytes.size() + kBlockSize - 1) / kBlockSize * kBlockSize);
    return padded;
}

}  // namespace

std::string encipher(std::string_view text) {
    const std::string padded = padToBlocks(text);
    std::string bytes(padded.size(), '\0');
    makeCipher().Encrypt(padded.data(), bytes.data(), padded.size(), CRijndael::ECB);
    return bytes;
}

std::string decipher(std::string_view bytes) {
    const std::string padded = padToBlocks(bytes);
    std::string text(padded.size(), '\0');
    makeCipher().Decrypt(padded.data(), text.data(), padded.size(), CRijndael::ECB);
    text.resize(bytes.size());
    return text;
}

}  // namespace core
