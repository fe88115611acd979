#pragma once

#include <string_view>
#include <vector>

#include "base/Result.h"

namespace engine {

/// A line of a sheet or particle file: a keyword and the words after it. They point into the file's text.
struct Record {
    int line = 0;
    std::string_view keyword;
    std::vector<std::string_view> words;

    /// The words from `first` on, which must all be finite numbers.
    Result<std::vector<float>> numbers(size_t first = 0) const;
};

/// Splits at line ends and blanks. Empty lines and those that start with '#' are left out.
std::vector<Record> splitRecords(std::string_view text);

}  // namespace engine
