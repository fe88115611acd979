#pragma once

#include "frame/FamilyRow.h"

/// The family row of Fill, whose packages `addRows` adds.
frame::FamilyRow fillFamilyRow();
