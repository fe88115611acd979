#include "promo/rules/Xxtea.h"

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

}  // namespace promo
