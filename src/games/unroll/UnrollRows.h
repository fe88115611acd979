#pragma once

#include "frame/FamilyRow.h"

/// The family row of the track game, whose packages `addRows` adds.
frame::FamilyRow unrollFamilyRow();
