#pragma once

#include "frame/FamilyRow.h"

/// The family row of Connect, whose packages `addRows` adds.
frame::FamilyRow connectFamilyRow();
