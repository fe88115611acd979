/*
 * Wraps RapidJSON so that bad input and missing members end as null values, which callers can test
 * in one way.
 */
#include "game_ui/net/json/Json.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace game_ui::json {

rapidjson::Document parse(std::string_view text) {
    rapidjson::Document document;
    // Iterative parsing keeps deep nesting off the call stack. The length is passed because a
    // string_view need not end in a zero.
    document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(text.data(), text.size());
    // Text left over after the first value is an error too, so "1 2" gives null.
    if (document.HasParseError()) document.SetNull();
    return document;
}

const rapidjson::Value* member(const rapidjson::Value* object, const char* name) {
    // Accepting null lets lookups be nested, with one check on the last result.
    if (!object || !object->IsObject()) return nullptr;
    const auto found = object->FindMember(name);
    return found == object->MemberEnd() ? nullptr : &found->value;
}

std::string writeObject(const std::map<std::string, std::string>& fields) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    writer.StartObject();
    for (const auto& [name, value] : fields) {
        // Explicit lengths keep zero characters inside a name or value. An empty map gives {}.
        writer.Key(name.data(), name.size());
        writer.String(value.data(), value.size());
    }
    writer.EndObject();
    return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace game_ui::json
