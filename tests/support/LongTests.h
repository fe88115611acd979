#pragma once

#include <cstdlib>

/// Whether tests that have a short and a long form are to take the long one.
inline bool longTests() {
    return std::getenv("ZEPHYRNOOK_LONG_TESTS") != nullptr;
}
