#include "assetc/tables/Themes.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "assetc/source/Expression.h"
#include "assetc/tables/DataTables.h"

namespace assetc {
namespace {

struct Theme {
    std::string_view name;
    std::string colorTable;
    std::string skinTable;
};

const std::array<Theme, 8> kThemes = {{
    {"normal", "data/SkinDef.csv", "skin/ingameskin_normal.csv"},
    {"christmas", "data/SkinSD2.csv", "skin/ingameskin_christmas.csv"},
    {"dark", "data/SkinDark.csv", "skin/ingameskin_black.csv"},
    {"autumn", "data/SkinQT.csv", "skin/ingameskin_autumn.csv"},
    {"spring", "data/SkinSpring.csv", "skin/ingameskin_spring.csv"},
    {"summer", "data/SkinSummer.csv", "skin/ingameskin_summer.csv"},
    {"halloween", "data/SkinHalloween.csv", "skin/ingameskin_halloween.csv"},
    {"wood", "data/SkinWood.csv", "skin/ingameskin_woody.csv"},
}};

constexpr std::size_t kNormalTheme = 0;
constexpr std::size_t kFirstColorCell = 2;
constexpr std::size_t kFirstSkinCell = 1;
constexpr int kLongestChain = 16;
constexpr std::string_view kModifiers = "*+@";

/// The words that a row gives for a theme: the common value's, then those of the theme's exception.
std::vector<std::string> wordsFor(const CsvRow& row, std::size_t firstCell, std::size_t theme) {
    std::vector<std::string> values;
    std::string exception;
    for (const std::string& cell : std::span(row.cells).subspan(std::min(firstCell, row.cells.size()))) {
        const auto equals = cell.find('=');
        if (equals == cell.npos) {
            values.push_back(cell);
            continue;
        }
        const std::string name = cell.substr(0, equals);
        if (std::ranges::count(kThemes, name, &Theme::name) == 0) throw Fault(row.where, "unknown theme '{}'", name);
        if (name == kThemes[theme].name) exception = cell.substr(equals + 1);
    }
    if (values.size() != 1 && values.size() != kThemes.size()) {
        throw Fault(row.where, "expected one value or {}, found {}", kThemes.size(), values.size());
    }
    auto words = split(values[theme % values.size()] + " " + exception);
    if (words.empty()) throw Fault(row.where, "the theme '{}' has no value", kThemes[theme].name);
    return words;
}

Color modified(Color color, char modifier, float amount) {
    if (modifier == '@') return color.withAlpha(static_cast<int>(std::lround(255 * amount)));
    const Color changed = modifier == '*' ? Color::black().mixed(color, amount) : color.mixed(Color::white(), amount);
    return changed.withAlpha(color.a);
}

std::string channels(Color color) {
    return fmt::format("{},{},{},{}", color.r, color.g, color.b, color.a);
}

}  // namespace

Themes::Themes(const std::vector<SourceFile>& colorSources) {
    UniqueNames names;
    for (const SourceFile& source : colorSources) {
        for (const CsvRow& row : Csv::parse(source).rows) {
            if (row.cells.size() <= kFirstColorCell) throw Fault(row.where, "expected an id, a name and a value");
            const int id = toInt({row.cells[0], row.where});
            for (const std::string& name : {std::to_string(id), row.cells[1]}) {
                if (name.empty()) continue;
                names.claim(name, row.where);
                m_ids[name] = id;
            }
            m_rows[id] = row;
        }
    }
}

Color Themes::colorOf(int id, std::size_t theme, int depth) const {
    const CsvRow& row = m_rows.at(id);
    if (depth > kLongestChain) throw Fault(row.where, "the colour is defined by itself");
    return resolve(wordsFor(row, kFirstColorCell, theme).back(), theme, row.where, depth);
}

Color Themes::resolve(const std::string& value, std::size_t theme, const Where& where, int depth) const {
    std::size_t at = value.find_first_of(kModifiers);
    const std::string base = value.substr(0, at);
    std::optional<Color> color = m_ids.contains(base) ? colorOf(m_ids.at(base), theme, depth + 1) : parseHex(base);
    if (!color) throw Fault(where, "unknown colour '{}'", base);
    while (at != value.npos) {
        const std::size_t next = value.find_first_of(kModifiers, at + 1);
        color = modified(*color, value[at], toNumber({value.substr(at + 1, next - at - 1), where}));
        at = next;
    }
    return *color;
}

ColorChoice Themes::choose(const Value& value) const {
    const auto named = m_ids.find(value.text());
    if (named != m_ids.end()) return {colorOf(named->second, kNormalTheme), named->second};
    if (const auto color = parseHex(value.text())) return {*color, {}};
    throw Fault(value.where(), "unknown colour '{}'", value.text());
}

void Themes::define(Scope& scope) const {
    for (const auto& [name, id] : m_ids) scope.set(name, {hexText(colorOf(id, kNormalTheme)), m_rows.at(id).where});
}

Jobs Themes::colorJobs() const {
    Jobs jobs;
    for (std::size_t theme = 0; theme < kThemes.size(); ++theme) {
        std::string rows;
        for (const auto& [id, row] : m_rows) rows += fmt::format("{},{}{}", id, channels(colorOf(id, theme)), kLineEnd);
        const std::string& name = kThemes[theme].colorTable;
        jobs.push_back(Job::ready(encipheredTable(name, "id,red,green,blue,alpha", rows), Where::in("colors")));
    }
    return jobs;
}

Jobs Themes::skinJobs(const std::vector<SourceFile>& skinSources) const {
    std::vector<std::string> tables(kThemes.size(),
                                    fmt::format("row,name,frame,red,green,blue,alpha,area{}", kLineEnd));
    UniqueNames names;
    int number = 0;
    for (const SourceFile& source : skinSources) {
        for (const CsvRow& row : Csv::parse(source).rows) {
            if (row.cells[0].empty()) throw Fault(row.where, "the row has no name");
            names.claim(row.cells[0], row.where);
            ++number;
            for (std::size_t theme = 0; theme < kThemes.size(); ++theme) {
                std::string frame = "none";
                Color color;
                for (const std::string& word : wordsFor(row, kFirstSkinCell, theme)) {
                    if (word.ends_with(".png") || word == "none") {
                        frame = word;
                    } else {
                        color = resolve(word, theme, row.where);
                    }
                }
                tables[theme] += fmt::format("{},{},{},{},{}{}", number, row.cells[0], frame, channels(color),
                                             source.stem, kLineEnd);
            }
        }
    }
    Jobs jobs;
    for (std::size_t theme = 0; theme < kThemes.size(); ++theme) {
        jobs.push_back(Job::ready({kThemes[theme].skinTable, tables[theme]}, Where::in("skins")));
    }
    return jobs;
}

}  // namespace assetc
