#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "assetc/source/Fault.h"
#include "base/Geometry.h"

namespace assetc {

/// One picture as plain SVG, ready to be rendered.
struct Drawing {
    std::vector<std::string> names;
    Size size;                                  ///< in design units
    float density = 1;                          ///< pixels to a design unit
    std::optional<std::array<float, 4>> slice;  ///< left, top, right, bottom
    std::string svg;
    Where where;
    bool trim = false;  ///< only the painted part is kept in the sheet
};

}  // namespace assetc
