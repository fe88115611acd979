/*
 * Supplies the looks of game tiles: colours and decorations are fixed by tile index, while figures
 * are drawn at random with no two neighbours alike. Decorations are laid out for the wide tile and
 * adapted when the list has two columns.
 */
#include "game_ui/selection/rules/TileLooks.h"

#include <algorithm>
#include <array>

#include "base/Random.h"

namespace game_ui::selection {
namespace {

constexpr std::array kTileColors{0x58d1f0, 0xcea5fc, 0x63eda0, 0xbae27c, 0xfcbaa5, 0xfca5f1, 0xffa36c,
                                 0xdee26e, 0x90f5e7, 0xa5b8fc, 0xfea8c5, 0xf5da90, 0xffe68f, 0x91eabe,
                                 0x9e70de, 0xf59093, 0x90f5e7, 0xffa36c, 0xacacac};
constexpr std::array kHeaderColors{0x5cc9e5, 0xa698f8, 0x63eda0, 0xb2da73, 0xfcbaa5, 0xf4a3ea,
                                   0xffa36c, 0xcbcf64, 0x8ceadd, 0xa5b8fc, 0xfea8c5, 0xf5da90,
                                   0xffe68f, 0x91eabe, 0x9e70de, 0xf59093, 0x8ceadd, 0xffa36c};

/// From this tile on, two columns leave the decorations as they are.
constexpr int kFirstUnhalvedTile = 14;

// Several tiles share an arrangement. An index without a case, from 18 on, gets no decorations.
std::vector<Decoration> wideDecorations(int tile) {
    constexpr Decoration kCorner{{867, 330}, 84, -20};
    constexpr Decoration kTop{{579, 356}, 88, 10};
    constexpr Decoration kLeft{{277, 186}, 73, -30};
    constexpr Decoration kRight{{791, 300}, 100, -10};
    switch (tile) {
        case 0: return {{{300, 150}, 55, 30}, kCorner};
        case 1:
        case 5:
        case 7:
        case 9:
        case 14:
        case 17: return {{{551, 364}, 63, 20}, {{331, 178}, 73, -45}};
        case 2: return {{{223, 194}, 100, -20}, {{349, 96}, 53, 10}, {{859, 302}, 88, 30}};
        case 3:
        case 10:
        case 16: return {{{76, 90}, 54, 45}, {{217, 133}, 43, -10}, kTop};
        case 4: return {{{150, 150}, 55, 30}, kCorner};
        case 6: return {kLeft, {{677, 114}, 43, 30}, kRight};
        case 8: return {{{200, 165}, 55, 30}, kCorner};
        case 11: return {{{220, 170}, 55, 30}, kCorner};
        case 12: return {kLeft, kRight};
        case 13: return {{{400, 160}, 43, 30}, kTop};
        case 15: return {{{265, 265}, 36, -30}, {{331, 331}, 65, 65}, {{650, 60}, 22, 10}};
        default: return {};
    }
}

}  // namespace

// The colours repeat after 19 tiles and the header's after 18, so tile 18 has the last tile colour
// but the first header colour.
Color tileColor(int tile) {
    return Color::hex(kTileColors[tile % kTileColors.size()]);
}

Color headerColor(int tile) {
    return Color::hex(kHeaderColors[tile % kHeaderColors.size()]);
}

std::vector<Decoration> tileDecorations(int tile, bool twoColumns) {
    std::vector<Decoration> decorations = wideDecorations(tile);
    if (!twoColumns || tile >= kFirstUnhalvedTile) return decorations;
    for (Decoration& decoration : decorations) {
        // A narrow tile is about half as wide but nearly as high, so x and scale are halved and y
        // stays: x 867 becomes 433.5, scale 84 becomes 42.
        decoration.position.x /= 2;
        decoration.scalePercent /= 2;
    }
    return decorations;
}

// The first four figures are 1 to 4 in random order, and later ones differ from the one before.
// Figures count from 1 and `drawOtherThan` from 0, hence the shift either way. Fewer than four
// tiles cut the list short.
std::vector<int> drawFigures(int tiles, Random& random) {
    std::vector<int> figures{1, 2, 3, 4};
    random.shuffle(figures);
    while (std::ssize(figures) < tiles) figures.push_back(drawOtherThan(figures.back() - 1, kFigureCount, random) + 1);
    figures.resize(tiles);
    return figures;
}

int drawOtherThan(int last, int count, Random& random) {
    if (last < 0 || last >= count) return random.below(count);
    // Starts just after `last` and stops short of coming round to it: with `last` 2 and `count` 5
    // the results are 3, 4, 0 or 1, equally likely if `below` is even. Here `count` must be at
    // least 2.
    return (last + 1 + random.below(count - 1)) % count;
}

}  // namespace game_ui::selection
