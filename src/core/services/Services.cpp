/*
 * Holds the platform services and progression hooks in use. Both pointers start at a default
 * object and return to it on null, so the getters have something to refer to.
 */
#include <atomic>

#include "core/services/PlatformServices.h"
#include "core/services/ProgressionHooks.h"

namespace core {
namespace {

PlatformServices plainServices;
// Atomic because services may be called from other threads.
std::atomic<PlatformServices*> wiredServices = &plainServices;

ProgressionHooks idleHooks;
ProgressionHooks* wiredHooks = &idleHooks;

}  // namespace

PlatformServices& platformServices() {
    return *wiredServices;
}

void setPlatformServices(PlatformServices* services) {
    wiredServices = services ? services : &plainServices;
}

ProgressionHooks& progressionHooks() {
    return *wiredHooks;
}

void setProgressionHooks(ProgressionHooks* hooks) {
    wiredHooks = hooks ? hooks : &idleHooks;
}

}  // namespace core
