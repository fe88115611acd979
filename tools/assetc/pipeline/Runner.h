#pragma once

#include <string>
#include <vector>

#include "assetc/pipeline/Job.h"

namespace assetc {

struct RunOptions {
    std::string outputFolder;
    std::string toolVersion;  ///< everything is built again when it changes
    int threads = 1;
};

struct Report {
    int written = 0;
    int removed = 0;
    std::vector<std::string> faults;
};

/// Brings the output folder up to date: runs the jobs that changed, and removes what no job makes any more.
/// A job that fails leaves its earlier files as they were.
Report runJobs(const Jobs& jobs, const RunOptions& options);

}  // namespace assetc
