#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "core/data/Table.h"

// A table file is comma-separated text, enciphered as a whole: two header lines, then one row a line. Only CR LF ends
// a line, and a cell cannot hold a comma.

/// Whether it is a fault when a table's file is not there.
enum class TablePresence { Required, Optional };

/// The field that takes one column.
using TableField = std::variant<int*, std::string*>;

/// For each row of the asset `file`, fills `fields` from the row's first cells and calls `onRow`.
/// A bad row is logged with its line and skipped. A bad file is logged and has no rows.
void readTableRows(std::string_view file, TablePresence presence, std::span<const TableField> fields,
                   const std::function<void()>& onRow);

/// Replaces the content of `table` with the rows of the asset `file`. Of two rows with one key the first stays.
template <class Key, class Record>
void loadTable(Table<Key, Record>& table, std::string_view file, TablePresence presence = TablePresence::Required) {
    Record record;
    const auto columns = record.columns();
    const auto fields = std::apply([](auto&... field) { return std::vector<TableField>{&field...}; }, columns);
    table.clear();
    readTableRows(file, presence, fields, [&] { table.try_emplace(std::get<0>(columns), record); });
}
