#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace promo {

/// The standard base64 of RFC 4648, with its alphabet and "=" padding.
std::string base64_encode(const unsigned char* bytes, std::uint32_t length);

/// Decodes up to the first "=" or the first character outside the alphabet, a line break included. A final group of
/// two or three characters gives one or two bytes; a single one left over gives nothing.
std::string base64_decode(std::string_view text);

}  // namespace promo
