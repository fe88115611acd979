#include "assetc/tables/DataTables.h"

#include <fmt/format.h>

#include "assetc/tables/Csv.h"
#include "core/cipher/DataCipher.h"

namespace assetc {
namespace {

std::string joined(const CsvRow& row) {
    return fmt::format("{}", fmt::join(row.cells, ","));
}

Output compile(const SourceFile& source) {
    const Csv csv = Csv::parse(source);
    UniqueNames keys;
    std::string rows;
    for (const CsvRow& row : csv.rows) {
        keys.claim(row.cells[0], row.where);
        rows.append(joined(row)).append(kLineEnd);
    }
    return encipheredTable("data/" + source.stem + ".csv", joined(csv.header), rows);
}

}  // namespace

Output encipheredTable(const std::string& name, std::string_view header, std::string_view rows) {
    return {name, core::encipher(fmt::format("{1}{0}{2}{0}{3}", kLineEnd, name, header, rows))};
}

Job dataTableJob(const SourceFile& source) {
    // The cipher's key is a setting, so a sample of its work is part of what the table depends on.
    const Fingerprint fingerprint = Fingerprint().add(source.text).add(core::encipher(source.stem));
    return {*source.where.file, source.where, fingerprint, [source] { return std::vector{compile(source)}; }};
}

}  // namespace assetc
