#include "assetc/tables/Texts.h"

#include <algorithm>

#include <fmt/format.h>

#include "assetc/tables/Csv.h"

namespace assetc {
namespace {

constexpr std::string_view kBreakEscape = "\\r\\n";

void check(const CsvRow& row) {
    if (row.cells.size() != kLanguages.size() + 1) {
        throw Fault(row.where, "expected a key and {} texts, found {}; quote a text that holds a comma",
                    kLanguages.size(), row.cells.size() - 1);
    }
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        const std::string& text = row.cells[i + 1];
        if (text.empty()) throw Fault(row.where, "'{}' has no text in language '{}'", row.cells[0], kLanguages[i]);
        // The game would take the opening quote and this comma for the end of the cell.
        if (text[0] == ',') throw Fault(row.where, "a text cannot start with a comma");
    }
}

std::string cellText(const std::string& text) {
    if (text.find_first_of(",\"") == text.npos && text.front() != ' ' && text.back() != ' ') return text;
    std::string quoted = "\"";
    for (const char c : text) quoted.append(c == '"' ? 2 : 1, c);
    return quoted + '"';
}

}  // namespace

Texts::Texts(const std::vector<SourceFile>& sources) {
    UniqueNames keys;
    for (const SourceFile& source : sources) {
        for (const CsvRow& row : Csv::parse(source, Csv::Quotes::Enclose).rows) {
            check(row);
            keys.claim(row.cells[0], row.where);
            m_texts[row.cells[0]] = {row.cells.begin() + 1, row.cells.end()};
        }
    }
}

std::string Texts::find(const Value& key, std::string_view language) const {
    const auto row = m_texts.find(key.text());
    if (row == m_texts.end()) throw Fault(key.where(), "unknown text key '{}'", key.text());
    const auto column = std::ranges::find(kLanguages, language);
    if (column == kLanguages.end()) throw Fault(key.where(), "unknown language '{}'", language);

    std::string text = row->second[column - kLanguages.begin()];
    for (auto at = text.find(kBreakEscape); at != text.npos; at = text.find(kBreakEscape, at)) {
        text.replace(at, kBreakEscape.size(), "\n");
    }
    return text;
}

Job Texts::job() const {
    std::string table = fmt::format("key,{}{}", fmt::join(kLanguages, ","), kLineEnd);
    for (const auto& [key, texts] : m_texts) {
        table += key;
        for (const std::string& text : texts) table += "," + cellText(text);
        table += kLineEnd;
    }
    return Job::ready({"string/StringMap.csv", table}, Where::in("strings"));
}

}  // namespace assetc
