#pragma once

#include <map>
#include <string>
#include <vector>

#include "assetc/source/SourceFile.h"

namespace assetc {

/// The game's tables load only with this at the end of every line.
inline constexpr std::string_view kLineEnd = "\r\n";

struct CsvRow {
    std::vector<std::string> cells;
    Where where;
};

struct Csv {
    enum class Quotes { Literal, Enclose };

    /// Skips blank lines and comments, and refuses a row with fewer cells than the header.
    static Csv parse(const SourceFile& source, Quotes quotes = Quotes::Literal);

    CsvRow header;
    std::vector<CsvRow> rows;
};

/// Refuses a name that was met before.
class UniqueNames {
public:
    void claim(const std::string& name, const Where& where);

private:
    std::map<std::string, Where> m_places;
};

}  // namespace assetc
