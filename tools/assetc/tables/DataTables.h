#pragma once

#include <string>
#include <string_view>

#include "assetc/pipeline/Job.h"
#include "assetc/source/SourceFile.h"

namespace assetc {

/// A table as the game's loader wants it: two header lines and then `rows`, enciphered as a whole.
Output encipheredTable(const std::string& name, std::string_view header, std::string_view rows);

/// Checks and enciphers a configuration or level table.
Job dataTableJob(const SourceFile& source);

}  // namespace assetc
