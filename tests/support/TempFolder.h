#pragma once

#include "base/TempFolder.h"
