#pragma once

#include <string>
#include <string_view>

#include "base/Result.h"

namespace platform::desktop {

/// The user's pictures folder: the setting "standin.pictures", else XDG_PICTURES_DIR of the user-dirs file in the
/// configuration folder, else ~/Pictures.
Result<std::string> picturesFolder();

/// Writes the bytes of a PNG into the pictures folder, which it makes if need be, under a name of its own that no
/// earlier picture has. Answers the path written.
Result<std::string> keepInPictures(std::string_view png);

/// The path as a person reads it, with the home folder as "~", and of a long one only its folder and file.
std::string shortPath(const std::string& path);

}  // namespace platform::desktop
