#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Where the software rasteriser's driver may lie, in the order that the GL library looks: each folder of
/// `driversPath` (what LIBGL_DRIVERS_PATH holds, null when unset), else the `dri` folder beside `glLibrary`, the path
/// that the GL library was loaded from. Empty when neither says.
std::vector<std::string> softwareDriverFiles(const char* driversPath, std::string_view glLibrary);

}  // namespace engine
