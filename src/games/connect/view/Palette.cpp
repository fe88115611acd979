#include "games/connect/view/Palette.h"

#include <array>

#include "games/connect/rules/BoardRules.h"

namespace flow {
namespace {

constexpr std::array<Color, rulesOf(BoardKind::Square).maxPairs> kColors{{
    {243, 77, 151}, {41, 237, 180}, {155, 155, 155}, {255, 180, 32}, {83, 183, 209}, {255, 106, 107}, {152, 100, 200},
    {57, 103, 249}, {230, 55, 15},  {110, 110, 110}, {15, 178, 181}, {109, 190, 43}, {104, 32, 105},  {169, 102, 39},
    {221, 33, 95},  {28, 60, 142},  {217, 172, 0},   {122, 147, 96}, {46, 76, 10},
}};

constexpr std::array<Color, rulesOf(BoardKind::Hexagon).maxPairs> kHexagonColors{{
    {227, 80, 156},
    {111, 173, 60},
    {108, 122, 137},
    {230, 137, 37},
    {72, 178, 228},
    {225, 217, 87},
    {174, 64, 210},
    {80, 115, 227},
    {197, 77, 49},
    {93, 44, 94},
    {41, 154, 155},
    {99, 127, 49},
    {149, 104, 60},
    {192, 63, 106},
    {46, 68, 124},
    {189, 157, 29},
    {122, 139, 104},
    {82, 86, 77},
}};

bool isDark(Color color) {
    constexpr int kMostDarkBrightness = 90;
    return (3 * color.r + 6 * color.g + color.b) / 10 <= kMostDarkBrightness;
}

}  // namespace

Color colorOf(BoardKind kind, Colour colour) {
    return kind == BoardKind::Hexagon ? kHexagonColors[colour] : kColors[colour];
}

Color rimOf(Color color) {
    return color.mixed(Color::white(), 0.6f);
}

bool needsRim(Color color, Color board) {
    return isDark(color) && isDark(board);
}

}  // namespace flow
