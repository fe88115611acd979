#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Image.h"

namespace engine {

/// Turns draw lists into pixels.
class Device {
public:
    virtual ~Device() = default;

    /// Draws into the window, with the list's bottom left corner at (x, y) and black around it, for a window whose
    /// buffer is not kept from one frame to the next: the picture is kept apart and copied whole.
    virtual void drawToWindow(const DrawList& list, int x, int y) = 0;
    /// The same for a window whose buffer holds what was drawn into it `age` frames ago (1 for the last frame, 0 when
    /// unknown): only what differs is painted. Gives the rectangles of the window that differ from the last frame, or
    /// nothing when all of it may.
    virtual std::optional<std::vector<PixelBox>> drawIntoWindow(const DrawList& list, int x, int y, int age) = 0;
    /// The window's buffer has lost its picture, as on a resize; the next frame is painted whole.
    virtual void forgetWindow() = 0;
    /// Draws off screen and waits until it is done.
    virtual Status drawOffscreen(const DrawList& list) = 0;
    /// What `drawOffscreen` drew last.
    virtual Image readOffscreen() = 0;
    /// Gives back the memory of the off-screen target.
    virtual void releaseOffscreen() = 0;
    /// Draws the whole list into a picture of its own, leaving the off-screen target and a kept backdrop as they are.
    /// `alpha` says how its pixels are given.
    virtual Result<Image> takePicture(const DrawList& list, Image::Alpha alpha) = 0;
    /// With straight pixels.
    Result<Image> takePicture(const DrawList& list) { return takePicture(list, Image::Alpha::Straight); }
    /// `takePicture` with straight pixels, handed to `take` a band of at most `rows` rows at a time, from the top, so
    /// that the picture is never whole in main memory. `band` holds the rows from `first` on and may be changed.
    virtual Status takePictureInBands(const DrawList& list, int rows,
                                      const std::function<void(int first, Image& band)>& take) = 0;
    /// Lets go of the pictures that no frame has drawn for a while, as a screen at rest, which draws no frames,
    /// would otherwise keep those of the screens before it.
    virtual void letGoOfUnused() = 0;
    /// What the pictures kept for drawing take in the driver, in bytes.
    virtual std::size_t textureBytes() const = 0;
};

/// How the running host hands out its device, which it may open only when asked. Empty while no host runs.
using DeviceSource = std::function<Result<Device*>()>;
void setDeviceSource(DeviceSource source);

/// The running host's device.
Result<Device*> device();

}  // namespace engine
