#pragma once

namespace drive {
class Driver;
}

namespace gallery {

/// Leaves the screen alone until its arrival is over, then reports, as an error, one that still draws: the paths of the
/// nodes that changed. A countdown may change its digits once a second. `openedAt` is the stage's time as it opened.
void checkRest(drive::Driver& driver, double openedAt);

}  // namespace gallery
