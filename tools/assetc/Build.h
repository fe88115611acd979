#pragma once

#include <string>

#include "assetc/pipeline/Runner.h"

namespace assetc {

/// Builds every asset from the sources under `sourceFolder`.
Report buildAssets(const std::string& sourceFolder, const RunOptions& options);

}  // namespace assetc
