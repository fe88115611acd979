/*
 * Turns texts of separated numbers into values and back. The parsers cut a text into views and
 * read each piece strictly, so that one bad piece fails the whole result; the board readers then
 * check counts and ranges on top of that. Groups are cut at "|" first and their numbers at "^"
 * after.
 */
#include "base/NumberList.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// The pieces are views into `text`, which must outlive them.
std::vector<std::string_view> piecesOf(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further separator `find` gives npos; clamping it to the size ends the last
        // piece there, and `start` then passes the end and stops the loop.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

}  // namespace

Result<int> parseNumber(std::string_view text) {
    int number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, number);
    // `from_chars` stops at the first character that does not fit: "12x" reads 12 but leaves
    // `stop` before `end`, so it is refused. Empty text and numbers too large for an int set
    // `problem`.
    if (problem != std::errc{} || stop != end) return fail("\"{}\" is not a number", text);
    return number;
}

Result<int> parseCount(std::string_view text, int largest) {
    const auto number = parseNumber(text);
    if (!number || *number < 0 || *number > largest) return fail("\"{}\" is not a count up to {}", text, largest);
    return *number;
}

Result<BoardSize> readBoardSize(std::string_view text, int smallest, int largest) {
    const auto sides = parseNumbers(text);
    if (!sides || sides->size() != 2) return fail("the size \"{}\" is not columns^rows", text);
    const BoardSize size{(*sides)[0], (*sides)[1]};
    if (size.columns < smallest || size.columns > largest || size.rows < smallest || size.rows > largest) {
        return fail("the size {}x{} is not {} to {} a side", size.columns, size.rows, smallest, largest);
    }
    return size;
}

std::vector<std::string_view> splitFields(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            // Reached also with `start` at the very end, so "a," gives "a" and an empty field, and
            // an empty text gives one empty field.
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

Result<Numbers> parseNumbers(std::string_view text) {
    Numbers numbers;
    for (const std::string_view piece : piecesOf(text, '^')) {
        const auto number = parseNumber(piece);
        if (!number) return number.failure();
        numbers.push_back(*number);
    }
    return numbers;
}

Result<Numbers> readCellNumbers(std::string_view text, int cells, std::string_view what) {
    auto numbers = parseNumbers(text);
    if (!numbers) return fail("{}: {}", what, numbers.error());
    if (std::ssize(*numbers) != cells) return fail("{} {} for a board of {}", numbers->size(), what, cells);
    return numbers;
}

Result<std::vector<float>> parseReals(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string_view piece : piecesOf(text, '^')) {
        float& number = numbers.emplace_back();
        const char* const end = piece.data() + piece.size();
        const auto [stop, problem] = std::from_chars(piece.data(), end, number);
        // `from_chars` accepts "inf" and "nan" for a float, hence the test for finite.
        if (problem != std::errc{} || stop != end || !std::isfinite(number))
            return fail("\"{}\" is not a number", piece);
    }
    return numbers;
}

Result<std::vector<Numbers>> parseNumberGroups(std::string_view text) {
    std::vector<Numbers> groups;
    for (const std::string_view piece : piecesOf(text, '|')) {
        const auto numbers = parseNumbers(piece);
        if (!numbers) return numbers.failure();
        // A piece such as "^" is not empty itself but holds no numbers, so it is dropped here.
        if (!numbers->empty()) groups.push_back(*numbers);
    }
    return groups;
}

std::string joinNumbers(std::span<const int> numbers) {
    std::string text;
    for (const int number : numbers) {
        if (!text.empty()) text += '^';
        text += std::to_string(number);
    }
    return text;
}

std::string joinRowsAndColumns(std::span<const int> cells, int columns) {
    Numbers numbers;
    for (const int cell : cells) {
        // Cell 7 of a board 5 wide becomes row 1, column 2. `columns` must not be 0.
        numbers.push_back(cell / columns);
        numbers.push_back(cell % columns);
    }
    return joinNumbers(numbers);
}

Result<Numbers> readRowsAndColumns(std::string_view text, int count, BoardSize size, std::string_view what) {
    const auto numbers = parseNumbers(text);
    if (!numbers) return numbers.failure();
    if (std::ssize(*numbers) != 2 * count) return fail("{} numbers for {} {}s", numbers->size(), count, what);
    Numbers cells;
    for (int each = 0; each < count; ++each) {
        const int row = (*numbers)[2 * each];
        const int column = (*numbers)[2 * each + 1];
        // Both are checked before they are combined: on a board 5 wide, row 0 and column 5 would
        // otherwise pass for cell 5, which is row 1, column 0.
        if (row < 0 || row >= size.rows || column < 0 || column >= size.columns) {
            return fail("{} {} is off the board", what, each);
        }
        cells.push_back(row * size.columns + column);
    }
    return cells;
}

std::string joinNumberGroups(std::span<const Numbers> groups) {
    std::string text;
    for (const Numbers& group : groups) {
        // Empty groups do not survive a round trip: 1, nothing and 2 become "1||2", which reads
        // back as two groups.
        if (!text.empty()) text += '|';
        text += joinNumbers(group);
    }
    return text;
}
