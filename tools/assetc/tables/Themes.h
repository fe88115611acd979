#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "assetc/pipeline/Job.h"
#include "assetc/source/Scope.h"
#include "assetc/tables/Csv.h"
#include "base/Color.h"

namespace assetc {

/// A colour as a layout names it. It follows the theme when it has an id.
struct ColorChoice {
    Color color;
    std::optional<int> themeId;
};

/// Every area's colours in each of the eight themes.
class Themes {
public:
    explicit Themes(const std::vector<SourceFile>& colorSources);

    /// Reads hex digits, or a colour's name or id, which give its value in the normal theme.
    ColorChoice choose(const Value& value) const;

    /// Sets a variable for each named colour.
    void define(Scope& scope) const;

    Jobs colorJobs() const;
    Jobs skinJobs(const std::vector<SourceFile>& skinSources) const;

private:
    Color resolve(const std::string& value, std::size_t theme, const Where& where, int depth = 0) const;
    Color colorOf(int id, std::size_t theme, int depth = 0) const;

    std::map<int, CsvRow> m_rows;
    std::map<std::string, int> m_ids;  ///< by name, and by the id's own digits
};

}  // namespace assetc
