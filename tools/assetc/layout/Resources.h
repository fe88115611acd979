#pragma once

#include <string>

#include "assetc/art/Art.h"
#include "assetc/layout/Library.h"
#include "assetc/tables/Texts.h"
#include "assetc/tables/Themes.h"

namespace assetc {

/// Everything outside its own file that a layout, an animation or a particle file can name.
struct Resources {
    const Art& art;
    const Texts& texts;
    const Themes& themes;
    const Library& kit;
    const Scope& globals;
    std::string defaultFont;
    Fingerprint fingerprint;  ///< of all the above
};

}  // namespace assetc
