#include "promo/rules/Config.h"

#include <array>
#include <cmath>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "promo/rules/Names.h"

namespace promo {
namespace {

/// The keys whose values are read as files inside a game's folder.
constexpr std::array kFileKeys{"nameSmall",    "nameVideo",    "playAnim",     "bgImage",
                               "playImage",    "closeImage",   "privacyImage", "scrollBgImage",
                               "smallBgImage", "videoPlayImg", "playable"};

Status checkFileNames(const rapidjson::Value& root) {
    const auto data = root.FindMember("data");
    if (data == root.MemberEnd() || !data->value.IsArray()) return {};
    if (data->value.Size() > Config::kMostGames) {
        return fail("--unitypushad-- config data error, {} games are more than {}", data->value.Size(),
                    Config::kMostGames);
    }
    for (const rapidjson::Value& game : data->value.GetArray()) {
        if (!game.IsObject()) continue;
        const auto name = game.FindMember("name");
        if (name != game.MemberEnd() && name->value.IsString() &&
            !isGameName({name->value.GetString(), name->value.GetStringLength()})) {
            return fail("--unitypushad-- config data error, a name is no plain file name of at most {} bytes",
                        kLongestGameName);
        }
        for (const char* key : kFileKeys) {
            const auto value = game.FindMember(key);
            if (value != game.MemberEnd() && value->value.IsString() &&
                !isInsidePath({value->value.GetString(), value->value.GetStringLength()})) {
                return fail("--unitypushad-- config data error, {} leaves its folder: {}", key,
                            value->value.GetString());
            }
        }
    }
    return {};
}

bool isNonZeroInt(const rapidjson::Value& object, const char* key) {
    const auto member = object.FindMember(key);
    return member != object.MemberEnd() && member->value.IsInt() && member->value.GetInt() != 0;
}

}  // namespace

struct Config::Document {
    rapidjson::Document json;
};

Config::Config() : m_document(std::make_unique<Document>()) {}
Config::Config(Config&&) noexcept = default;
Config& Config::operator=(Config&&) noexcept = default;
Config::~Config() = default;

Result<Config> Config::parseDocument(std::string_view text) {
    if (text.size() > kMaxBytes) return fail("--unitypushad-- config is larger than {} bytes", kMaxBytes);
    Config config;
    rapidjson::Document& json = config.m_document->json;
    // Iteratively, so that however deep the text nests, it cannot run out of stack.
    json.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (json.HasParseError()) return fail("--unitypushad-- config json parse failed {}", int(json.GetParseError()));
    if (!json.IsObject()) return fail("--unitypushad-- config is no object");
    if (const Status names = checkFileNames(json); !names) return names.failure();
    return config;
}

Result<Config> Config::load(std::string_view text, BaseConfig& base) {
    auto config = parseDocument(text);
    if (!config) return config;
    const rapidjson::Value& root = config->m_document->json;
    const auto baseConfig = root.FindMember("baseConfig");
    if (baseConfig == root.MemberEnd()) return fail("");
    if (!baseConfig->value.IsObject()) return fail("--unitypushad-- config data error");
    const rapidjson::Value& switches = baseConfig->value;
    const auto showNumber = switches.FindMember("showNumber");
    if (showNumber == switches.MemberEnd()) return fail("--unitypushad-- config data error, no shownumber");
    if (!showNumber->value.IsInt()) return fail("--unitypushad-- config data error, shownumber is not int");
    base.showNumber = showNumber->value.GetInt();
    base.openSmall = isNonZeroInt(switches, "openSmallAndroid");
    base.openFullScreen = isNonZeroInt(switches, "openFullScreenAndroid");
    if (!config->hasData()) return fail("--unitypushad-- config data error, no data");
    return config;
}

bool Config::hasData() const {
    return m_document->json.IsObject() && m_document->json.HasMember("data");
}

int Config::gameCount() const {
    if (!hasData()) return 0;
    const rapidjson::Value& data = m_document->json["data"];
    return data.IsArray() ? static_cast<int>(data.Size()) : 0;
}

namespace {

/// The value of `key` in game `index`, or why not.
Result<const rapidjson::Value*> find(const rapidjson::Document& json, int index, std::string_view key) {
    const rapidjson::Value* data = nullptr;
    if (json.IsObject()) {
        const auto member = json.FindMember("data");
        if (member != json.MemberEnd()) data = &member->value;
    }
    if (!data || !data->IsArray() || data->Empty()) return fail("--unitypushad-- config data error, data is not array");
    if (index < 0 || index >= static_cast<int>(data->Size())) return fail("");
    const rapidjson::Value& game = (*data)[index];
    if (!game.IsObject()) return fail("");
    const auto value = game.FindMember(rapidjson::Value(key.data(), static_cast<rapidjson::SizeType>(key.size())));
    if (value == game.MemberEnd()) return fail("");
    return &value->value;
}

}  // namespace

Read<int> Config::GetCfgDataInt(int index, std::string_view key) const {
    const auto value = find(m_document->json, index, key);
    if (!value) return value.failure();
    const rapidjson::Value& number = **value;
    if (number.IsInt()) return number.GetInt();
    if (number.IsNumber() && std::isfinite(number.GetDouble()) && std::abs(number.GetDouble()) < 2147483647.0) {
        return static_cast<int>(number.GetDouble());
    }
    return fail("--unitypushad-- config data error, {} is not int", key);
}

Read<std::string> Config::GetCfgDataString(int index, std::string_view key) const {
    const auto value = find(m_document->json, index, key);
    if (!value) return value.failure();
    if (!(*value)->IsString()) return fail("--unitypushad-- config data error, {} is not string", key);
    return std::string((*value)->GetString(), (*value)->GetStringLength());
}

Read<float> Config::GetCfgDataFloat(int index, std::string_view key) const {
    const auto value = find(m_document->json, index, key);
    if (!value) return value.failure();
    if (!(*value)->IsNumber()) return fail("--unitypushad-- config data error, {} is not float", key);
    return static_cast<float>((*value)->GetDouble());
}

void Config::removeNeverShown() {
    rapidjson::Document& json = m_document->json;
    if (!json.IsObject() || !json.HasMember("data") || !json["data"].IsArray()) return;
    rapidjson::Value& data = json["data"];
    for (auto game = data.Begin(); game != data.End();) {
        const bool hidden = game->IsObject() && game->HasMember("awaysShow") && (*game)["awaysShow"].IsNumber() &&
                            (*game)["awaysShow"].GetDouble() <= -1;
        game = hidden ? data.Erase(game) : game + 1;
    }
}

}  // namespace promo
