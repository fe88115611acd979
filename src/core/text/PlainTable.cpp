/*
 * Reads a table asset whole, cuts it into lines and passes the cells of each wide enough row to
 * the callback in file order. The lines are views into the text, which therefore has to live until
 * the loop ends.
 */
#include "core/text/PlainTable.h"

#include "base/Log.h"
#include "core/util/CommonUtil.h"
#include "engine/files/Files.h"

namespace core {

void readPlainTable(std::string_view file, std::size_t columns, Cells (*split)(std::string_view line),
                    const std::function<void(Cells&)>& onRow) {
    const Result<std::string> text = engine::files::readAsset(file);
    if (!text) return Log::error("{}", text.error());

    const std::vector<std::string_view> lines = CommonUtil::SplitLines(*text);
    for (std::size_t index = 1; index < lines.size(); ++index) {
        if (lines[index].empty()) continue;
        Cells cells = split(lines[index]);
        if (cells.size() >= columns) {
            onRow(cells);
        } else {
            Log::error("{}:{}: expected {} cells, found {}", file, index + 1, columns, cells.size());
        }
    }
}

}  // namespace core
