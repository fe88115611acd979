#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Device.h"

namespace engine {

/// A device on the OpenGL ES 2 context that is current, which must outlive it. Where the driver allows, it keeps its
/// linked programs in the folder `keptPrograms` for later runs, unless that is empty.
Result<std::unique_ptr<Device>> createGlDevice(const std::string& keptPrograms = {});

}  // namespace engine
