#pragma once

#include "frame/FamilyRow.h"

/// The family row of the laser game, whose packages `addRows` adds.
frame::FamilyRow raycastFamilyRow();
