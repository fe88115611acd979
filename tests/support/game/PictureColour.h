#pragma once

#include <string>

#include "base/Color.h"
#include "base/Geometry.h"

/// The colour of a loaded picture at a point given as a share of its width and height from its bottom left, with
/// straight alpha: what a sprite of it, untinted, shows there.
Color pictureColour(const std::string& frame, Vec2 share);

/// `top` laid over `ground` at the opacity of its alpha.
Color over(Color top, Color ground);
