#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The text of a save file: for each entry in key order its key, "#", its value and CR LF.
namespace core {

using SaveEntries = std::map<std::string, std::string, std::less<>>;

/// Key and value of the entry that sorts last in every save, and so proves that the text is complete.
inline constexpr char kEndMarker[] = "zzzz";

struct ParsedSave {
    SaveEntries entries;  ///< Of two records with one key, the first.
    bool whole = false;   ///< The end marker is there and nothing is garbled.
    /// Where the record starts that has no line end, if there is one.
    std::size_t cutRecord = std::string_view::npos;
    /// The numbers, from 1, of the lines that hold no "#" and so were left out.
    std::vector<int> brokenLines;
};

/// Reads as many records as the text holds.
ParsedSave parseRecords(std::string_view text);

/// The text that `parseRecords` turns back into these entries.
std::string writeRecords(const SaveEntries& entries);

/// Whether a record can hold this entry. Nothing is escaped, so the separators must not occur in it.
bool fitsInRecord(std::string_view key, std::string_view value);

}  // namespace core
