#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

using Cells = std::vector<std::string>;

/// Calls `onRow` for each row of a table asset that is plain text with one header line and CR LF line ends.
/// A row that `split` cuts into fewer than `columns` cells is logged with its line and skipped.
/// A missing file is logged and has no rows.
void readPlainTable(std::string_view file, std::size_t columns, Cells (*split)(std::string_view line),
                    const std::function<void(Cells&)>& onRow);

}  // namespace core
