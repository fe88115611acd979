/*
 * Declares the function that yields the paint maze's family row.
 */
#pragma once

#include "frame/FamilyRow.h"

frame::FamilyRow splatFamilyRow();
