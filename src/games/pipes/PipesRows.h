#pragma once

#include "frame/FamilyRow.h"

/// The family row of Pipes, whose packages `addRows` adds.
frame::FamilyRow pipesFamilyRow();
