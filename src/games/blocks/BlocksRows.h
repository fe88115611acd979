#pragma once

#include "frame/FamilyRow.h"

/// The family row of Blocks, whose packages `addRows` adds.
frame::FamilyRow blocksFamilyRow();
