#pragma once

namespace sudoku {

// What the package rows, the screen and the level generator all hold true of sudoku.

/// The level played as the tutorial, in the classic table only.
inline constexpr int kTutorialLevel = 0;

/// The level tables under the data folder: the seven classic packages read the first, the one extension package
/// the second.
inline constexpr char kClassicTable[] = "data/SudokuData.csv";
inline constexpr char kExtensionTable[] = "data/expand/SudokuEXData.csv";
inline constexpr int kExtensionPackages = 1;

}  // namespace sudoku
