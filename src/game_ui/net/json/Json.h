#pragma once

#include <map>
#include <string>
#include <string_view>

#include <rapidjson/document.h>

/// JSON that comes from, or goes to, the outside.
namespace game_ui::json {

/// A null document for anything but one whole value in valid UTF-8. Any depth is safe.
rapidjson::Document parse(std::string_view text);

/// The first member of that name; null when `object` is null, is no object or lacks it.
const rapidjson::Value* member(const rapidjson::Value* object, const char* name);

/// The characters of a string value.
inline std::string_view text(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

/// A compact object of string members, in key order.
std::string writeObject(const std::map<std::string, std::string>& fields);

}  // namespace game_ui::json
