#pragma once

#include "frame/FamilyRow.h"

/// Region painting in the classic packages and four extension packages, number chains in the other two.
frame::FamilyRow regionsFamilyRow();
