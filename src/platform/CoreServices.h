#pragma once

#include "core/services/PlatformServices.h"

namespace platform {

/// The gateway as the shared state sees it; for `core::setPlatformServices`.
core::PlatformServices& coreServices();

}  // namespace platform
