#include "assetc/tables/Csv.h"

#include <algorithm>

namespace assetc {
namespace {

/// Takes the quoted cell that the line starts with off it.
std::string takeQuoted(std::string_view& line, const Where& where) {
    std::string cell;
    for (std::size_t at = 1; at < line.size(); ++at) {
        if (line[at] == '"' && !line.substr(++at).starts_with('"')) {
            line.remove_prefix(at);
            if (!line.empty() && line[0] != ',') throw Fault(where, "text follows a closing quote");
            return cell;
        }
        cell += line[at];
    }
    throw Fault(where, "a quote is not closed");
}

std::string takePlain(std::string_view& line) {
    std::string_view cell = line.substr(0, line.find(','));
    line.remove_prefix(cell.size());
    while (cell.ends_with(' ')) cell.remove_suffix(1);
    return std::string(cell);
}

CsvRow parseRow(std::string_view line, const Where& where, Csv::Quotes quotes) {
    CsvRow row{{}, where};
    for (;; line.remove_prefix(1)) {
        while (line.starts_with(' ')) line.remove_prefix(1);
        const bool quoted = quotes == Csv::Quotes::Enclose && line.starts_with('"');
        row.cells.push_back(quoted ? takeQuoted(line, where) : takePlain(line));
        if (line.empty()) return row;
    }
}

}  // namespace

Csv Csv::parse(const SourceFile& source, Quotes quotes) {
    Csv csv;
    std::string_view rest = source.text;
    for (int number = 1; !rest.empty(); ++number) {
        std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(rest.size(), line.size() + 1));
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty() || line[0] == '#') continue;

        CsvRow row = parseRow(line, source.where.atLine(number), quotes);
        if (csv.header.cells.empty()) {
            csv.header = std::move(row);
        } else if (row.cells.size() < csv.header.cells.size()) {
            throw Fault(row.where, "the row has {} cells, the header {}", row.cells.size(), csv.header.cells.size());
        } else {
            csv.rows.push_back(std::move(row));
        }
    }
    if (csv.header.cells.empty()) throw Fault(source.where, "the header line is missing");
    return csv;
}

void UniqueNames::claim(const std::string& name, const Where& where) {
    const auto [earlier, isFirst] = m_places.emplace(name, where);
    if (!isFirst) throw Fault(where, "'{}' is already defined at {}", name, earlier->second.text());
}

}  // namespace assetc
