/*
 * Holds the host's single device source, which device() calls anew for each request and without
 * which it fails.
 */
#include "engine/graphics/Device.h"

namespace engine {
namespace {

DeviceSource hostSource;

}  // namespace

void setDeviceSource(DeviceSource source) {
    hostSource = std::move(source);
}

Result<Device*> device() {
    if (!hostSource) return fail("nothing can be drawn without a window or a headless host");
    return hostSource();
}

}  // namespace engine
