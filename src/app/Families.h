#pragma once

#include <vector>

#include "frame/FamilyRow.h"

namespace app {

/// The row of every puzzle family in the build, from the list that the build writes.
std::vector<frame::FamilyRow> familyRows();

}  // namespace app
