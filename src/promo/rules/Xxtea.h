#pragma once

#include <string>
#include <string_view>

namespace promo {

/// XXTEA over little-endian words, with the plain length appended as one more word before enciphering. A key shorter
/// than 16 bytes is padded with zero bytes; only the first 16 bytes of a longer one count.
std::string xxtea_encrypt(std::string_view data, std::string_view key);

/// The plain bytes, or empty when the data was not enciphered under this key, or is damaged or cut short.
std::string xxtea_decrypt(std::string_view data, std::string_view key);

}  // namespace promo
