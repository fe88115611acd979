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

/// The cell beside `cell` that `way` points, or -1 where that lies off the board. `Way` is any direction type with the
/// values Up, Down, Left and Right; whatever else it holds stays on `cell`.
template <class Way>
constexpr int cellToward(int columns, int rows, int cell, Way way) {
    const int columnStep = way == Way::Right ? 1 : way == Way::Left ? -1 : 0;
    const int rowStep = way == Way::Up ? 1 : way == Way::Down ? -1 : 0;
    return cellBeside(columns, rows, cell, columnStep, rowStep);
}
