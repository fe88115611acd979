#pragma once

#include "assetc/layout/Choreographer.h"
#include "assetc/pipeline/Job.h"

namespace assetc {

/// Compiles a layout or an animation. The job refers to `resources`.
Job blueprintJob(const SourceFile& source, TreeKind kind, const Resources& resources);

}  // namespace assetc
