#pragma once

#include "assetc/layout/Resources.h"
#include "assetc/pipeline/Job.h"

namespace assetc {

/// Checks a particle recipe and writes it as the engine reads it. The job refers to `resources`.
Job particleJob(const SourceFile& source, const Resources& resources);

}  // namespace assetc
