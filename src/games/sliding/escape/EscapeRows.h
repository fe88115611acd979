#pragma once

#include "frame/FamilyRow.h"

/// What the game knows of the escape.
frame::FamilyRow escapeFamilyRow();
