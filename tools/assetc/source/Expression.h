#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "assetc/source/Value.h"
#include "base/Color.h"

namespace assetc {

class Scope;

/// A number that may depend on a whole that is not known yet: "50%-20".
struct Amount {
    double percent = 0;
    double offset = 0;

    double of(double whole) const { return whole * percent / 100 + offset; }
    Amount operator+(Amount other) const { return {percent + other.percent, offset + other.offset}; }
    Amount operator-(Amount other) const { return *this + other * -1; }
    Amount operator*(double factor) const { return {percent * factor, offset * factor}; }
};

/// Works out the expression that the value spells.
Value evaluate(const Value& expression, const Scope& scope);

/// These read a number, or arithmetic without variables.
Amount toAmount(const Value& value);
double toNumber(const Value& value);
int toInt(const Value& value);

/// Reads "rrggbb" or "rrggbbaa", with or without a "#".
std::optional<Color> parseHex(std::string_view text);
std::string hexText(Color color);

/// The length of the variable name that the text starts with.
std::size_t nameLength(std::string_view text);

}  // namespace assetc
