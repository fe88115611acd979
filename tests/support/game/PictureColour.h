#pragma once

#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

/// The colour of a loaded picture at a point given as a share of its width and height from its bottom left, with
/// straight alpha: what a sprite of it, untinted, shows there.
Color pictureColour(const std::string& frame, Vec2 share);

/// The same at many points, decoding the picture once.
std::vector<Color> pictureColours(const std::string& frame, const std::vector<Vec2>& shares);

/// Where on the screen a sprite's picture is at least `alpha` opaque, sampled on a grid of `grid` by `grid` points.
std::vector<Vec2> inkOf(const engine::Sprite& sprite, int grid = 16, int alpha = 1);

/// `top` laid over `ground` at the opacity of its alpha.
Color over(Color top, Color ground);

/// How many pixels of two pictures of one size differ by more than `by` in some channel.
long pixelsApart(const engine::Image& a, const engine::Image& b, int by);
/// How many pixels of two pictures of one size are not the same in every channel, alpha included.
long pixelsChanged(const engine::Image& a, const engine::Image& b);
