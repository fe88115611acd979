#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "assetc/source/Fault.h"

namespace assetc {

struct SourceFile {
    std::string stem;  ///< the path below the folder that was searched, without its extension
    std::string text;
    Where where;
};

/// Every file with the extension at or under `folder`, in order of path. A missing folder has none.
std::vector<SourceFile> readSources(const std::string& folder, std::string_view extension);

/// The pieces between separators, empty ones left out.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");

}  // namespace assetc
