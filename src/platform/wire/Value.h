#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform::sdk {

using Long = std::int64_t;
using Text = std::string;  // UTF-8
using Texts = std::vector<std::string>;

/// Anything that crosses to or from the Java side. The empty state stands for "no answer".
using Value = std::variant<std::monostate, bool, int, Long, float, double, Text, Texts>;

/// The arguments of one call, in order.
struct Arguments {
    std::vector<Value> values;

    const Text& text(std::size_t index) const { return std::get<Text>(values.at(index)); }
    const Texts& texts(std::size_t index) const { return std::get<Texts>(values.at(index)); }
    int number(std::size_t index) const { return std::get<int>(values.at(index)); }
    bool flag(std::size_t index) const { return std::get<bool>(values.at(index)); }

    bool operator==(const Arguments&) const = default;
};

}  // namespace platform::sdk
