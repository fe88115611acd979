#pragma once

#include "games/weave/rules/Level.h"

namespace levels::rope {

inline constexpr int kSearchCap = 20000;

struct Effort {
    int nodes = 0;  ///< Positions visited before the first answer, at most the cap.
    bool solved = false;
};

/// Looks for an answer as short as the missing corners allow, trying only drops onto missing corners, in the order of
/// the lines and the corners. The positions it visits measure how well the answer hides.
Effort searchAnswer(const weave::Level& level);

}  // namespace levels::rope
