#include "core/cipher/DataCipher.h"

#include "base/Log.h"
#include "core/cipher/CRijndael.h"

namespace core {
namespace {

constexpr int kKeyLength = 16;
constexpr int kBlockSize = 16;

CRijndael makeCipher() {
    std::string key = kDataKey.get();
    if (key.size() != kKeyLength) {
        Log::error("setting {} must be {} bytes long; using the default", kDataKey.name, kKeyLength);
        key = kDataKey.fallback;
    }
    CRijndael cipher;
    cipher.MakeKey(key.data(), nullptr, kKeyLength, kBlockSize);
    return cipher;
}

std::string padToBlocks(std::string_view bytes) {
    std::string padded(bytes);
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
