#pragma once

#include <map>
#include <string>

#include "assetc/source/Value.h"

namespace assetc {

/// The outlines of the system's Material Design icon font, by name.
const std::map<std::string, std::string>& iconOutlines();

/// An SVG path of the icon, `size` wide and centred on (x, y), with further attributes.
std::string iconPath(const Value& name, double x, double y, double size, const std::string& attributes);

}  // namespace assetc
