#pragma once

#include "frame/FamilyRow.h"

/// The family row of the colour gradient, whose packages `addRows` adds.
frame::FamilyRow hueFamilyRow();
