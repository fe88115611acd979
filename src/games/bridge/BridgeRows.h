#pragma once

#include "frame/FamilyRow.h"

/// The family row of Bridge, whose packages `addRows` adds.
frame::FamilyRow bridgeFamilyRow();
