#pragma once

#include "frame/FamilyRow.h"

/// The family row of the one-stroke game, whose packages `addRows` adds.
frame::FamilyRow unicursalFamilyRow();
