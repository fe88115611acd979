#pragma once

#include <functional>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Image.h"

namespace engine {

/// Turns draw lists into pixels.
class Device {
public:
    virtual ~Device() = default;

    /// Draws into the window, with the list's bottom left corner at (x, y) and black around it.
    virtual void drawToWindow(const DrawList& list, int x, int y) = 0;
    /// Draws off screen and waits until it is done.
    virtual Status drawOffscreen(const DrawList& list) = 0;
    /// What `drawOffscreen` drew last.
    virtual Image readOffscreen() = 0;
    /// Gives back the memory of the off-screen target.
    virtual void releaseOffscreen() = 0;
};

/// How the running host hands out its device, which it may open only when asked. Empty while no host runs.
using DeviceSource = std::function<Result<Device*>()>;
void setDeviceSource(DeviceSource source);

/// The running host's device.
Result<Device*> device();

}  // namespace engine
