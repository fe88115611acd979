#pragma once

#include <string>
#include <string_view>

#include "base/Result.h"

namespace drive {

class Driver;

/// Runs one line of a script and gives what it prints. A blank line, or one that starts with "#", does nothing.
/// A failure gives its reason in one line, or no reason when the step has logged it as an error already.
Result<std::string> runStep(Driver& driver, std::string_view line);

/// One line for each step, for `--help`.
std::string describeSteps();

}  // namespace drive
