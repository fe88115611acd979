#pragma once

#include <vector>

#include "levels/shared/Family.h"

namespace levels {

/// The levels of every family that has a folder here, in the order of their folders. Only a program that links them
/// all defines this: the tool and its tests.
std::vector<Family> allFamilies();

}  // namespace levels
