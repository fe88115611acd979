#pragma once

#include <string_view>

#include "assetc/layout/Element.h"
#include "assetc/layout/Resources.h"
#include "engine/blueprint/Blueprint.h"

namespace assetc {

/// Checks one element's attributes and turns them into the engine's terms.
engine::NodePlan planNode(const Element& element, const Resources& resources, std::string_view language);

}  // namespace assetc
