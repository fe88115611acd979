/*
 * Peels lines, and then words, off a view of the text without copying any of it, and turns words
 * into floats on demand.
 */
#include "engine/graphics/Records.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr std::string_view kBlanks = " \t\r";

/// Takes what comes before the first of `separators`, and that separator, off `text`.
std::string_view takeUntil(std::string_view& text, std::string_view separators) {
    const std::string_view taken = text.substr(0, text.find_first_of(separators));
    // Without a separator all of the text was taken, and the minimum keeps the prefix within it.
    text.remove_prefix(std::min(text.size(), taken.size() + 1));
    return taken;
}

}  // namespace

Result<std::vector<float>> Record::numbers(size_t first) const {
    std::vector<float> values;
    for (size_t i = first; i < words.size(); ++i) {
        const char* end = words[i].data() + words[i].size();
        float value = 0;
        const auto [stop, error] = std::from_chars(words[i].data(), end, value);
        // The whole word must be used up, so "12px" fails; "inf" and "nan" can be read but are
        // refused here.
        if (error != std::errc{} || stop != end || !std::isfinite(value)) return fail("\"{}\" is no number", words[i]);
        values.push_back(value);
    }
    return values;
}

std::vector<Record> splitRecords(std::string_view text) {
    std::vector<Record> records;
    // Counts the lines left out as well, so that the numbers match the file.
    for (int number = 1; !text.empty(); ++number) {
        Record record{.line = number};
        for (std::string_view line = takeUntil(text, "\n"); !line.empty();) {
            const std::string_view word = takeUntil(line, kBlanks);
            if (record.keyword.empty()) {
                record.keyword = word;
            } else if (!word.empty()) {
                record.words.push_back(word);
            }
        }
        // Only a '#' at the start of the keyword marks a comment, so later words may be colours
        // such as #ff0000.
        if (!record.keyword.empty() && !record.keyword.starts_with('#')) records.push_back(std::move(record));
    }
    return records;
}

}  // namespace engine
