#pragma once

#include <string_view>

namespace gallery {

/// A label on a screen that stands out too little from its ground, and the least contrast measured for it.
struct KnownFaint {
    std::string_view screen;
    std::string_view path;
    double contrast;
};

/// Labels still to be mended: each stands out too little on its screen in some theme or language, and is listed with
/// the least contrast measured for it in all eight themes and all eleven languages (each language in two themes),
/// and the words that it showed then. Until it is mended, such a label fails only where it stands out less. Both are
/// caught in passing: a count fading out over the burst on the dark ground, and a caption that an autumn leaf falls
/// behind.
// clang-format off
inline constexpr KnownFaint kKnownFaint[] = {
    {"minigames-slices-burst", "GameScene/SubGameStandIn/sub_slices", 2.99},  // "+1", 3 wanted
    {"regions-painting-mosaic", "GameScene/InGameLayer/ask/1/ask", 2.67},  // "求助", 4.5 wanted
};
// clang-format on

}  // namespace gallery
