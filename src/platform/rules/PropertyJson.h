#pragma once

#include <string>
#include <variant>
#include <vector>

namespace platform {

/// A typed property value: a text or a number.
using JsonObject = std::variant<std::string, double>;

/// A compact JSON object of texts, in list order. Of uneven lists the shorter one counts.
std::string GetJson(const std::vector<std::string>& names, const std::vector<std::string>& values);

/// The same for typed values. A number that JSON cannot hold is left out.
std::string getJsonObject(const std::vector<std::string>& names, const std::vector<JsonObject>& values);

}  // namespace platform
