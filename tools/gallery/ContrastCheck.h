#pragma once

#include <string_view>

namespace gallery {

/// Reports, as errors, each shown label on the screen whose letters stand out too little from their ground in the
/// picture, unless it is faint on purpose or listed in `kKnownFaint` and no fainter than listed.
void checkContrast(std::string_view screen);

}  // namespace gallery
