#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"

// The notation of level rows and resume lines: "^" between numbers, "|" between groups. Empty pieces are dropped.

using Numbers = std::vector<int>;

/// Reads a whole text as one decimal number.
Result<int> parseNumber(std::string_view text);

/// Reads a whole text as a number from 0 to `largest`.
Result<int> parseCount(std::string_view text, int largest);

/// The pieces between the separators, empty ones kept: "a,,b" has three.
std::vector<std::string_view> splitFields(std::string_view text, char separator);

/// The columns and rows of a board.
struct BoardSize {
    int columns = 0;
    int rows = 0;
};

/// Reads "columns^rows", each side from `smallest` to `largest`.
Result<BoardSize> readBoardSize(std::string_view text, int smallest, int largest);

/// Reads "1^2^3". Fails on a piece that is not a number.
Result<Numbers> parseNumbers(std::string_view text);

/// Reads one number for each of the `cells` cells of a board. A refusal names `what` the numbers are:
/// "kinds: \"x\" is not a number", "3 kinds for a board of 4".
Result<Numbers> readCellNumbers(std::string_view text, int cells, std::string_view what);

/// Reads "0.5^-2". Fails on a piece that is not a finite number.
Result<std::vector<float>> parseReals(std::string_view text);

/// Reads "1^2|3^4^5". Fails on a piece that is not a number.
Result<std::vector<Numbers>> parseNumberGroups(std::string_view text);

/// Writes "1^2^3".
std::string joinNumbers(std::span<const int> numbers);

/// Writes each cell of a board `columns` wide, numbered row by row, as its row and its column: "0^2^1^0".
std::string joinRowsAndColumns(std::span<const int> cells, int columns);

/// Reads `count` cells of a board of `size`, as `joinRowsAndColumns` writes them. A refusal names `what` each cell
/// holds: "5 numbers for 3 blocks", "block 1 is off the board".
Result<Numbers> readRowsAndColumns(std::string_view text, int count, BoardSize size, std::string_view what);

/// Writes "1^2|3^4^5".
std::string joinNumberGroups(std::span<const Numbers> groups);
