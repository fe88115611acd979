#include "assetc/source/SourceFile.h"

#include <algorithm>
#include <filesystem>

#include "base/FileIO.h"

namespace assetc {

namespace fs = std::filesystem;

std::vector<SourceFile> readSources(const std::string& folder, std::string_view extension) {
    std::vector<SourceFile> sources;
    if (!fs::is_directory(folder)) return sources;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
        const Where where = Where::in(entry.path());
        auto text = file::read(entry.path());
        if (!text) throw Fault(where, "{}", text.error());
        sources.push_back({entry.path().lexically_relative(folder).replace_extension(), std::move(*text), where});
    }
    std::ranges::sort(sources, {}, &SourceFile::stem);
    return sources;
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (auto start = text.find_first_not_of(separators); start != text.npos;) {
        const auto end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

}  // namespace assetc
