#include "games/connect/view/Palette.h"

#include "base/ColorDistance.h"
#include "games/connect/rules/PairColors.h"

namespace flow {

Color colorOf(BoardKind kind, Colour colour) {
    return pairColors(kind)[colour];
}

std::optional<Color> rimOf(Color color, Color floor) {
    return colors::rimFor(color, floor);
}

}  // namespace flow
