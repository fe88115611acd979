/*
 * Gives out colours from a fixed wheel and picks one for each piece of a level. pieceColours first
 * collects each piece's triangle edges at its home, then takes the pieces in level order and
 * scores the whole wheel for each against the neighbours coloured before it. Nothing is random, so
 * the same level gets the same colours each time.
 */
#include "games/tangram/Palette.h"

#include <algorithm>
#include <array>
#include <set>
#include <tuple>
#include <utility>

namespace tangram {
namespace {

constexpr std::array<Color, kMostPieces> kPalette{
    Color::rgb(150, 92, 255), Color::rgb(112, 110, 237), Color::rgb(31, 149, 225),  Color::rgb(0, 192, 221),
    Color::rgb(0, 213, 180),  Color::rgb(26, 210, 125),  Color::rgb(112, 211, 11),  Color::rgb(145, 236, 0),
    Color::rgb(245, 204, 13), Color::rgb(243, 118, 27),  Color::rgb(243, 92, 67),   Color::rgb(243, 67, 92),
    Color::rgb(255, 78, 136), Color::rgb(201, 92, 234),  Color::rgb(161, 173, 238), Color::rgb(154, 143, 236),
};

using Edge = std::pair<Corner, Corner>;

// Triangles on either side of an edge may run along it in opposite directions, so the corners are
// sorted by row, then column, to make both copies equal.
Edge ordered(Corner a, Corner b) {
    const auto key = [](Corner c) { return std::pair(c.row, c.column); };
    return key(a) < key(b) ? Edge{a, b} : Edge{b, a};
}

struct EdgeLess {
    bool operator()(const Edge& a, const Edge& b) const {
        const auto key = [](const Edge& e) {
            return std::tuple(e.first.row, e.first.column, e.second.row, e.second.column);
        };
        return key(a) < key(b);
    }
};

/// The edges of the piece's triangles at home.
std::set<Edge, EdgeLess> edgesOf(const Piece& piece) {
    std::set<Edge, EdgeLess> edges;
    for (const Triangle& triangle : piece.shape) {
        for (int i = 0; i < 3; ++i) {
            const Corner a{triangle[i].column + piece.home.column, triangle[i].row + piece.home.row};
            const Corner b{triangle[(i + 1) % 3].column + piece.home.column,
                           triangle[(i + 1) % 3].row + piece.home.row};
            edges.insert(ordered(a, b));
        }
    }
    return edges;
}

// The shorter way round the wheel: 1 and 15 are 14 apart one way and 2 the other, which gives 2.
int wheelDistance(int a, int b) {
    const int d = std::abs(a - b) % kMostPieces;
    return std::min(d, kMostPieces - d);
}

}  // namespace

Color paletteColour(int index) {
    return kPalette[static_cast<std::size_t>(std::clamp(index, 0, kMostPieces - 1))];
}

std::vector<Color> pieceColours(const Level& level) {
    const int count = static_cast<int>(level.pieces.size());
    std::vector<std::set<Edge, EdgeLess>> edges;
    for (const Piece& piece : level.pieces) edges.push_back(edgesOf(piece));
    const auto meet = [&](int a, int b) {
        return std::ranges::any_of(edges[a], [&](const Edge& edge) { return edges[b].contains(edge); });
    };
    std::vector<int> chosen(count, -1);
    std::vector<bool> used(kMostPieces, false);
    for (int piece = 0; piece < count; ++piece) {
        int best = 0;
        std::pair<int, int> bestScore{-1, -1};
        for (int colour = 0; colour < kMostPieces; ++colour) {
            int nearest = kMostPieces;
            for (int other = 0; other < piece; ++other) {
                if (meet(piece, other)) nearest = std::min(nearest, wheelDistance(colour, chosen[other]));
            }
            // Distances of 4 and more count alike, so among them an unused colour wins. With
            // colour 0 on the first piece, a second takes 4 if they meet and 1 if not. Ties keep
            // the lower index.
            const std::pair<int, int> score{std::min(nearest, 4), used[colour] ? 0 : 1};
            if (score > bestScore) {
                bestScore = score;
                best = colour;
            }
        }
        chosen[piece] = best;
        used[best] = true;
    }
    std::vector<Color> colours;
    for (const int colour : chosen) colours.push_back(kPalette[colour]);
    return colours;
}

}  // namespace tangram
