#pragma once

#include "frame/FamilyRow.h"

/// The family row of the rope game, whose packages `addRows` adds.
frame::FamilyRow weaveFamilyRow();
