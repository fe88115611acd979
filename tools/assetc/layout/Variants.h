#pragma once

#include <functional>
#include <string>

#include "assetc/source/Scope.h"

namespace assetc {

/// Calls `visit` for each name of a file's `outputs` or `skins`, with that name's variables set. These are a list of
/// names or a map from name to variables, and "LANG" in a name stands for every language. With none, it visits
/// `fallback`.
void forEachVariant(const Value& variants, const std::string& fallback, const Scope& outer,
                    const std::function<void(const std::string& name, Scope& scope)>& visit);

}  // namespace assetc
