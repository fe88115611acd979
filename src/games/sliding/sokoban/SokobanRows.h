#pragma once

#include "frame/FamilyRow.h"

/// What the game knows of Sokoban.
frame::FamilyRow sokobanFamilyRow();
