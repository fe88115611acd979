#include "app/Wiring.h"

#include "core/services/PlatformServices.h"
#include "platform/CoreServices.h"
#include "platform/desktop/StandIn.h"

namespace app {

Wiring::Wiring() {
    platform::desktop::install();
    core::setPlatformServices(&platform::coreServices());
}

Wiring::~Wiring() {
    core::setPlatformServices(nullptr);
}

}  // namespace app
