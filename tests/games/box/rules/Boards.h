#pragma once

#include <string>
#include <vector>

#include "games/box/rules/Board.h"

namespace box::fixtures {

/// A board drawn top row first, a digit for a box of that kind and "." for a gap. Boxes are listed in the order
/// of their cells, from the floor up, unless `order` lists the cells otherwise.
inline Board drawn(const std::vector<std::string>& picture, const std::vector<int>& order = {}) {
    const int rows = static_cast<int>(picture.size());
    const int columns = static_cast<int>(picture.front().size());
    std::vector<Box> boxes;
    const auto kindAt = [&](int cell) { return picture[rows - 1 - cell / columns][cell % columns]; };
    if (order.empty()) {
        for (int cell = 0; cell < rows * columns; ++cell) {
            if (kindAt(cell) != '.') boxes.push_back({cell, kindAt(cell) - '0'});
        }
    } else {
        for (const int cell : order) boxes.push_back({cell, kindAt(cell) - '0'});
    }
    return Board(columns, rows, boxes);
}

/// The board as it is drawn by `drawn`.
inline std::vector<std::string> drawing(const Board& board) {
    const std::string flat = board.picture();
    std::vector<std::string> picture;
    for (int row = board.rows() - 1; row >= 0; --row) {
        picture.push_back(flat.substr(static_cast<std::size_t>(row * board.columns()), board.columns()));
    }
    return picture;
}

}  // namespace box::fixtures
