#pragma once

#include <vector>

#include "assetc/pipeline/Job.h"
#include "assetc/source/SourceFile.h"

namespace assetc {

/// One job for each sound that the files describe. An instrument of any file serves them all.
Jobs soundJobs(const std::vector<SourceFile>& sources);

}  // namespace assetc
