#pragma once

#include <string>
#include <vector>

#include "base/Result.h"

namespace gallery {

/// Lays the pictures `folder`/`name`.png side by side with their names, ten to a sheet, as "sheet-1.png" and so on.
Status writeContactSheets(const std::string& folder, const std::vector<std::string>& names);

}  // namespace gallery
