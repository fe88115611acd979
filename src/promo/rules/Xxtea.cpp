#include "promo/rules/Xxtea.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace promo {
namespace {

constexpr std::uint32_t kDelta = 0x9E3779B9;

using Key = std::array<std::uint32_t, 4>;
using Words = std::vector<std::uint32_t>;

Words toWords(std::string_view bytes) {
    Words words((bytes.size() + 3) / 4, 0);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        words[i / 4] |= std::uint32_t(static_cast<unsigned char>(bytes[i])) << (8 * (i % 4));
    }
    return words;
}

std::string toBytes(const Words& words, std::size_t length) {
    std::string bytes(length, '\0');
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>(words[i / 4] >> (8 * (i % 4)));
    return bytes;
}

Key toKey(std::string_view key) {
    const Words words = toWords(key.substr(0, 16));
    Key padded{};
    for (std::size_t i = 0; i < words.size(); ++i) padded[i] = words[i];
    return padded;
}

std::uint32_t mix(std::uint32_t sum, std::uint32_t y, std::uint32_t z, std::size_t p, std::uint32_t e, const Key& k) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

void encipher(Words& v, const Key& k) {
    const std::size_t n = v.size();
    std::uint32_t rounds = 6 + 52 / n;
    std::uint32_t sum = 0;
    std::uint32_t z = v[n - 1];
    while (rounds-- > 0) {
        sum += kDelta;
        const std::uint32_t e = (sum >> 2) & 3;
        for (std::size_t p = 0; p < n; ++p) {
            const std::uint32_t y = v[(p + 1) % n];
            z = v[p] += mix(sum, y, z, p, e, k);
        }
    }
}

void decipher(Words& v, const Key& k) {
    const std::size_t n = v.size();
    std::uint32_t rounds = 6 + 52 / n;
    std::uint32_t sum = rounds * kDelta;
    std::uint32_t y = v[0];
    while (rounds-- > 0) {
        const std::uint32_t e = (sum >> 2) & 3;
        for (std::size_t p = n; p-- > 0;) {
            const std::uint32_t z = v[(p + n - 1) % n];
            y = v[p] -= mix(sum, y, z, p, e, k);
        }
        sum -= kDelta;
    }
}

std::string_view view(const unsigned char* bytes, std::uint32_t length) {
    return bytes ? std::string_view(reinterpret_cast<const char*>(bytes), length) : std::string_view();
}

/// The text as a buffer with a zero byte after it.
Bytes toBuffer(std::string_view text, std::uint32_t* resultLength) {
    Bytes buffer(new unsigned char[text.size() + 1]);
    std::copy(text.begin(), text.end(), buffer.get());
    buffer[text.size()] = 0;
    if (resultLength) *resultLength = static_cast<std::uint32_t>(text.size());
    return buffer;
}

}  // namespace

std::string xxtea_encrypt(std::string_view data, std::string_view key) {
    Words words = toWords(data);
    words.push_back(static_cast<std::uint32_t>(data.size()));
    // A single word is the length 0 of empty data, which stays as it is.
    if (words.size() >= 2) encipher(words, toKey(key));
    return toBytes(words, words.size() * 4);
}

std::string xxtea_decrypt(std::string_view data, std::string_view key) {
    Words words = toWords(data);
    const std::size_t n = words.size();
    if (n < 2) return {};
    decipher(words, toKey(key));
    const std::size_t length = words[n - 1];
    if (length + 7 < 4 * n || length > 4 * n - 4) return {};
    return toBytes(words, length);
}

Bytes xxtea_encrypt(const unsigned char* data, std::uint32_t length, const unsigned char* key, std::uint32_t keyLength,
                    std::uint32_t* resultLength) {
    if (resultLength) *resultLength = 0;
    if (!data && length > 0) return nullptr;
    return toBuffer(xxtea_encrypt(view(data, length), view(key, keyLength)), resultLength);
}

Bytes xxtea_decrypt(const unsigned char* data, std::uint32_t length, const unsigned char* key, std::uint32_t keyLength,
                    std::uint32_t* resultLength) {
    if (resultLength) *resultLength = 0;
    // Whole plain data is never empty: even one byte makes two words.
    const std::string plain = xxtea_decrypt(view(data, length), view(key, keyLength));
    if (plain.empty()) return nullptr;
    return toBuffer(plain, resultLength);
}

}  // namespace promo
