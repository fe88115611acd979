#pragma once

#include <string>
#include <string_view>

/// Names one stored value, with its type and what it reads as while nothing is stored.
template <class T>
struct Key {
    std::string_view name;
    T fallback{};
};

template <>
struct Key<std::string> {
    std::string_view name;
    std::string_view fallback{};
};
