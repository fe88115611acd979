/*
 * Reads and writes a table as plain comma-separated text, with the id before the table's own
 * columns. There is no quoting, so a cell must not contain a comma or a line break.
 */
#include "levels/shared/TableFile.h"

#include <sstream>

#include <fmt/format.h>

#include "base/FileIO.h"
#include "base/NumberList.h"

namespace levels {
namespace {

std::string pathOf(const Table& table, const std::string& folder) {
    return folder + "/" + table.file;
}

// Starts with one empty cell and opens another at each comma, so empty cells are kept: "7,,a"
// gives three.
Row cellsOf(const std::string& line) {
    Row cells(1);
    for (const char letter : line) {
        if (letter == ',') {
            cells.emplace_back();
        } else {
            cells.back() += letter;
        }
    }
    return cells;
}

}  // namespace

Result<Rows> readTable(const Table& table, const std::string& folder) {
    const auto text = file::read(pathOf(table, folder));
    if (!text) return text.failure();

    Rows rows;
    std::istringstream lines(*text);
    std::string line;
    // The names in the first line are skipped unchecked, and counting starts at 2 to match the
    // lines of the file.
    std::getline(lines, line);
    for (int number = 2; std::getline(lines, line); ++number) {
        const Row cells = cellsOf(line);
        const auto id = parseNumber(cells.front());
        if (!id || cells.size() != table.columns.size() + 1) {
            return fail("{}:{}: not an id and {} columns", table.file, number, table.columns.size());
        }
        const bool isNew = rows.try_emplace(*id, cells.begin() + 1, cells.end()).second;
        if (!isNew) return fail("{}:{}: the id {} is used twice", table.file, number, *id);
    }
    return rows;
}

Status writeTable(const Table& table, const Rows& rows, const std::string& folder) {
    std::string text = fmt::format("id,{}\n", fmt::join(table.columns, ","));
    for (const auto& [id, row] : rows) text += fmt::format("{},{}\n", id, fmt::join(row, ","));

    const std::string path = pathOf(table, folder);
    // A table's name may include a folder, such as "expand/", so the folder is cut from the whole
    // path. pathOf() puts in a slash, so rfind() finds one.
    if (const Status made = file::makeFolder(path.substr(0, path.rfind('/'))); !made) return made;
    return file::replace(path, text);
}

}  // namespace levels
