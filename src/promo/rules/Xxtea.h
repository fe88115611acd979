#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace promo {

/// A buffer of the byte forms: `length` bytes and a zero byte after them.
using Bytes = std::unique_ptr<unsigned char[]>;

/// XXTEA over little-endian words, with the plain length appended as one more word before enciphering. A key shorter
/// than 16 bytes is padded with zero bytes; only the first 16 bytes of a longer one count.
std::string xxtea_encrypt(std::string_view data, std::string_view key);

/// The plain bytes, or empty when the data was not enciphered under this key, or is damaged or cut short.
std::string xxtea_decrypt(std::string_view data, std::string_view key);

/// The byte form of `xxtea_encrypt`: sets `resultLength` and gives the enciphered bytes, or null when `data` is
/// null and `length` is not 0.
Bytes xxtea_encrypt(const unsigned char* data, std::uint32_t length, const unsigned char* key, std::uint32_t keyLength,
                    std::uint32_t* resultLength);

/// The byte form of `xxtea_decrypt`: null, with `resultLength` 0, where the string form gives an empty text.
Bytes xxtea_decrypt(const unsigned char* data, std::uint32_t length, const unsigned char* key, std::uint32_t keyLength,
                    std::uint32_t* resultLength);

}  // namespace promo
