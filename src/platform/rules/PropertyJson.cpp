/*
 * Writes two parallel lists as one JSON object, pairing names and values by index. GetJson turns
 * its texts into typed values and leaves the rest to getJsonObject, so both follow the same rules.
 * A name that occurs twice is written twice.
 */
#include "platform/rules/PropertyJson.h"

#include <cmath>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace platform {

std::string GetJson(const std::vector<std::string>& names, const std::vector<std::string>& values) {
    return getJsonObject(names, {values.begin(), values.end()});
}

std::string getJsonObject(const std::vector<std::string>& names, const std::vector<JsonObject>& values) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    const auto write = [&writer](const std::string& text) {
        // Passing the length keeps a text whole even if it contains a null character.
        writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    };

    writer.StartObject();
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) {
        if (const auto* text = std::get_if<std::string>(&values[i])) {
            write(names[i]);
            write(*text);
        } else if (const double number = std::get<double>(values[i]); std::isfinite(number)) {
            // The name is written only once the number is known to be finite, because a name
            // without a value would break the object.
            write(names[i]);
            writer.Double(number);
        }
    }
    writer.EndObject();
    return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace platform
