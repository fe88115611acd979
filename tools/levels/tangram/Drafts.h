#pragma once

#include <optional>

#include "base/Random.h"
#include "levels/shared/Family.h"

namespace levels::tangram {

struct PictureRecipe {
    int size = 4;
    Range pieces{4, 5};
    bool mirrored = false;  ///< The diagonals mirror each other about the middle column, as in a mosaic.
};

struct RectangleRecipe {
    int size = 5;
    Range pieces{6, 8};
    Range fixed{1, 4};
};

/// A picture: a diagonal in every cell, and pieces of two or more half cells grown from spread seeds over shared
/// edges.
std::optional<Row> drawPicture(const PictureRecipe& recipe, Random& random);

/// A square cut into rectangles, mostly the largest, with at most one single cell; then the piece that cuts the
/// number of covers most is fixed, again and again, until one cover is left.
std::optional<Row> drawRectangles(const RectangleRecipe& recipe, Random& random);

}  // namespace levels::tangram
