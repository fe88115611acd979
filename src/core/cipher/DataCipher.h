#pragma once

#include <string>
#include <string_view>

#include "core/config/Setting.h"

namespace core {

/// The 16-byte key of the data tables and the save file. The asset build and the game must agree on it.
inline constexpr TextSetting kDataKey{"data_key", "ruotgcwhesjyqdam", 16};

/// Pads the text with zero bytes to whole blocks and enciphers it with AES-128 in ECB mode under the data key.
std::string encipher(std::string_view text);

/// Undoes `encipher`. The result is as long as the input, so it still ends with the padding.
std::string decipher(std::string_view bytes);

}  // namespace core
