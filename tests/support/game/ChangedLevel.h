#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "base/TempFolder.h"
#include "fmt/format.h"

/// For as long as it lives, one row of a level table reads otherwise: the game reloads its tables from a copy of the
/// assets in which the file holds that row in place of the one with its id, enciphered as the build writes it.
class ChangedLevel {
public:
    /// `file` as the game names it, such as "data/FlowData_Bridge.csv"; `record` a row of that table.
    template <class Record>
    ChangedLevel(std::string_view file, Record record) : ChangedLevel(file, textOf(record)) {}
    /// A row of cells, the level id first, each as the table writes it.
    ChangedLevel(std::string_view file, std::string row);
    /// The table holds no row of that id.
    ChangedLevel(std::string_view file, int removedId);
    ChangedLevel(const ChangedLevel&) = delete;
    ChangedLevel& operator=(const ChangedLevel&) = delete;
    ~ChangedLevel();

private:
    void write(std::string_view file, std::string_view id, const std::string* row);

    template <class Record>
    static std::string textOf(Record record) {
        std::string text;
        std::apply([&](const auto&... cell) { ((text += fmt::format("{},", cell)), ...); }, record.columns());
        text.pop_back();
        return text;
    }

    std::string m_realFolder;
    TempFolder m_mirror;
};
