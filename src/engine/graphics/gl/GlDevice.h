#pragma once

#include <memory>

#include "engine/graphics/Device.h"

namespace engine {

/// A device on the OpenGL ES 2 context that is current, which must outlive it.
Result<std::unique_ptr<Device>> createGlDevice();

}  // namespace engine
