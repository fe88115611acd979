#pragma once

#include <string>
#include <vector>

#include "assetc/art/Drawing.h"
#include "assetc/pipeline/Job.h"

namespace assetc {

/// Renders the frames and packs them on as many pages as they need. Returns the pages and the sheet's own file.
std::vector<Output> packSheet(const std::string& name, const std::vector<Drawing>& frames);

}  // namespace assetc
