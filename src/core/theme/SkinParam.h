#pragma once

#include <string>
#include <vector>

#include "base/Color.h"

/// One row of a theme's in-game skin table: the picture and colour of one kind of puzzle item.
struct SkinParam {
    std::string id;
    std::string name;
    std::string frame;  ///< A sprite-sheet frame.
    int red = 0;
    int green = 0;
    int blue = 0;
    int opacity = 0;
    std::string note;

    /// The row's colour, opaque.
    Color color() const;
};

/// The current theme's rows, in file order.
extern std::vector<SkinParam> g_vectorSkinParam;
