#pragma once

// Boards of `columns` by `rows` square cells, numbered row by row from the lowest: the cell in column c of row r is
// r * columns + c, and "up" is the next row.

/// The cell `columnStep` columns to the right and `rowStep` rows up from `cell`, or -1 where that lies off the board.
constexpr int cellBeside(int columns, int rows, int cell, int columnStep, int rowStep) {
    const int column = cell % columns + columnStep;
    const int row = cell / columns + rowStep;
    if (column < 0 || column >= columns || row < 0 || row >= rows) return -1;
    return row * columns + column;
}
