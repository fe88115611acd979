/*
 * Holds the look of each lattice as constant tables and picks a piece's colour. The views ask for
 * a lattice's Look and build their sprites from its row names, while the colour comes from the
 * level and the piece's number or layer. Everything here is constant data, so the references and
 * spans handed out stay valid for the whole run.
 */
#include "games/blocks/view/Look.h"

#include <algorithm>

namespace blocks {
namespace {

// Indexed by the piece's number without wrapping, so a level drawn from it may not have more
// pieces than there are entries.
constexpr Color kPalette[rulesOf(BoardKind::Square).maxPieces] = {
    {249, 89, 77},  {255, 163, 0},  {171, 231, 43},  {0, 195, 224},   {160, 61, 255}, {138, 148, 156},
    {250, 38, 184}, {53, 77, 194},  {38, 165, 167},  {47, 159, 254},  {253, 255, 68}, {245, 86, 142},
    {172, 255, 86}, {255, 179, 61}, {185, 138, 254}, {131, 117, 242},
};
/// By layer: a level of two layers shows which piece lies in which.
constexpr Color kLayerColors[] = {{0, 195, 224}, {255, 150, 60}};

// Steps from a cell to its neighbours on the square lattice. A corner of the frame names two of
// them; a straight stretch names the same one twice, so that a single missing neighbour is enough.
constexpr Cell kUp{0, 1};
constexpr Cell kDown{0, -1};
constexpr Cell kLeft{-1, 0};
constexpr Cell kRight{1, 0};

/// 30 thick, and half of that lies under the cells.
constexpr FramePiece kSquareFrame[] = {
    {kUp, kLeft, "blocks_tiao1", -15, 85},    {kUp, kRight, "blocks_tiao2", 85, 85},
    {kDown, kLeft, "blocks_tiao3", -15, -15}, {kDown, kRight, "blocks_tiao4", 85, -15},
    {kUp, kUp, "blocks_tiao6", 0, 85},        {kDown, kDown, "blocks_tiao6", 0, -15},
    {kLeft, kLeft, "blocks_tiao5", -15, 0},   {kRight, kRight, "blocks_tiao5", 85, 0},
};

/// Clockwise from the top.
constexpr FramePiece kHexagonFrame[] = {
    {{0, 2}, {0, 2}, "blockhexagonkuang1", 13.5f, 86},    {{1, 1}, {1, 1}, "blockhexagonkuang2", 75, 43},
    {{1, -1}, {1, -1}, "blockhexagonkuang3", 75, -21},    {{0, -2}, {0, -2}, "blockhexagonkuang4", 13.5f, -21},
    {{-1, -1}, {-1, -1}, "blockhexagonkuang5", -24, -21}, {{-1, 1}, {-1, 1}, "blockhexagonkuang6", -24, 43},
};

// Named arrays rather than lists inside the table, because a Look holds only a span and BlocksItem
// keeps a copy of that span. Their order is the order of drawing, the last on top.
constexpr const char* kSquareHighlights[] = {"blocks_item_gaoguang"};
constexpr const char* kHexagonHighlights[] = {"blockshexagonitem4", "blockshexagonitem2"};
constexpr const char* kTriangleHighlights[] = {"blocks_triangle_face"};

/// By Lattice.
constexpr Look kLooks[] = {
    {
        .cellRows = {"blocks_bg_color1", "blocks_bg_color2"},
        .previewRow = "blocks_bg3",
        .markRow = "blocks_bg3",
        .bodyRow = "blocksitem",
        .highlightRows = kSquareHighlights,
        .platePicture = "blockPlate.png",
        .plateRow = "blocks_tiao1",
        .frame = kSquareFrame,
    },
    {
        .cellRows = {"blockshexagon_bg", "blockshexagon_bg"},
        .previewRow = "blockshexagonitem3",
        .markRow = "blockshexagonitem3_jiaocheng",
        .bodyRow = "blockshexagonitem1",
        .highlightRows = kHexagonHighlights,
        .platePicture = "blockHexagonPlate.png",
        .plateRow = "blockhexagonkuang1",
        .frame = kHexagonFrame,
    },
    {
        .cellRows = {"blockshexagon_bg", "blockshexagon_bg"},
        .previewRow = "blockshexagonitem3",
        .markRow = "blockshexagonitem3_jiaocheng",
        .bodyRow = "blockshexagonitem1",
        .highlightRows = kTriangleHighlights,
        .picture = "blockTriangleItem.png",
        .platePicture = "blockTrianglePlate.png",
        .plateRow = "blockhexagonkuang1",
    },
};

}  // namespace

// The lattice's value is the index, so the table has to keep the order of the enum and a new
// lattice needs its entry at the same place.
const Look& lookOf(Lattice lattice) {
    return kLooks[static_cast<std::size_t>(lattice)];
}

int layerOf(const Level& level, PieceId piece) {
    // The tiles of the first layer cover the outline once and come first.
    const auto first = std::ranges::find(level.tiles, piece, &Tile::piece);
    // With an outline of 20 cells, a piece whose first tile is at index 19 is in layer 0, and one
    // whose first tile is at index 20 is in layer 1.
    return first - level.tiles.begin() < static_cast<std::ptrdiff_t>(level.outline.size()) ? 0 : 1;
}

// Only a board of two layers is searched for the piece's layer; on other boards the number alone
// decides.
Color colorOf(const Level& level, PieceId piece) {
    return level.kind == BoardKind::TwoLayer ? kLayerColors[layerOf(level, piece)] : kPalette[piece];
}

}  // namespace blocks
