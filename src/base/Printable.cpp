/*
 * Escapes byte by byte; `longest` counts bytes taken in, so 64 escaped ones give 256 characters
 * before the dots.
 */
#include "base/Printable.h"

#include <fmt/core.h>

std::string printable(std::string_view text, std::size_t longest) {
    std::string shown;
    for (const char c : text.substr(0, longest)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '\\') {
            shown += c;
        } else {
            shown += fmt::format("\\x{:02X}", byte);
        }
    }
    if (text.size() > longest) shown += "...";
    return shown;
}
