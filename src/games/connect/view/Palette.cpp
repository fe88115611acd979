#include "games/connect/view/Palette.h"

#include "base/ColorDistance.h"
#include "core/state/RuntimeParam.h"
#include "games/connect/rules/PairColors.h"
#include "games/connect/view/Skins.h"

namespace flow {
namespace {

/// How far, by `colors::deltaE`, a cell under a path stands from an empty one: as far as the darkest path's cells
/// stand on the light boards, where they read as filled.
constexpr float kFilledDistance = 12;
/// Beyond it a tinted cell would outshine the path that lies on it.
constexpr int kMostFilledOpacity = 150;

/// A skin row's colour at its opacity, laid over `ground`.
Color laidOn(std::string_view row, Color ground) {
    const SkinParam skin = RuntimeParam::getSkinParamByName(row);
    return ground.mixed(skin.color(), static_cast<float>(skin.opacity) / 255);
}

}  // namespace

Color colorOf(BoardKind kind, Colour colour) {
    return pairColors(kind)[colour];
}

std::array<Color, 2> groundsOf(BoardKind kind) {
    const Color board = skinColor(skin::kBoard);
    switch (kind) {
        case BoardKind::Hexagon: return {board, laidOn(skin::kHexagon, board)};
        // The cube's faces are the board's colour, shaded, and have no cells of their own.
        case BoardKind::Cube: return {board, board};
        default: return {board, laidOn(skin::kGrid, board)};
    }
}

std::optional<Color> rimOf(Color color, std::span<const Color> grounds) {
    // Bright pieces carry on a light cell by their hue; only one that is lost on the board itself needs a rim.
    if (colors::contrast(color, grounds.front()) >= colors::kPieceContrast) return std::nullopt;
    return colors::rimFor(color, grounds);
}

int filledOpacity(Color tint, Color cell, int least) {
    constexpr int kStep = 5;
    int opacity = least;
    while (opacity < kMostFilledOpacity &&
           colors::deltaE(cell.mixed(tint, static_cast<float>(opacity) / 255), cell) < kFilledDistance) {
        opacity += kStep;
    }
    return opacity;
}

}  // namespace flow
