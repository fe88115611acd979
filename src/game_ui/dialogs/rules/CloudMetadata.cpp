/*
 * Turns the cloud's description of its save into counts, and the counts into a decision about that
 * copy. Text without both a coin and a level member leaves all the counts unknown.
 */
#include "game_ui/dialogs/rules/CloudMetadata.h"

#include <cstdlib>
#include <limits>

#include "game_ui/net/json/Json.h"

namespace game_ui {
namespace {

// The value must be a JSON string: "250" and "250x" give 250, while "x", "-5", "3000000000" and a
// bare 250 give `kUnknown`.
int leadingCount(const rapidjson::Value* value) {
    if (!value || !value->IsString()) return CloudMetadata::kUnknown;
    char* end = nullptr;
    const long long count = std::strtoll(value->GetString(), &end, 10);
    const bool sound = end != value->GetString() && count >= 0 && count <= std::numeric_limits<int>::max();
    return sound ? static_cast<int>(count) : CloudMetadata::kUnknown;
}

}  // namespace

CloudMetadata CloudMetadata::parse(std::string_view text) {
    const rapidjson::Document document = json::parse(text);
    const rapidjson::Value* coins = json::member(&document, "coin");
    const rapidjson::Value* level = json::member(&document, "level");
    if (!coins || !level) return {};
    return {leadingCount(coins), leadingCount(level), leadingCount(json::member(&document, "cloudversion"))};
}

CloudMetadata::Verdict CloudMetadata::verdict(int readableVersion) const {
    // The order matters: a copy that is too new is reported as such even with zero counts, and
    // zero coins at level zero count as empty even if the version is unknown.
    if (version > readableVersion) return Verdict::TooNew;
    if (coins == 0 && level == 0) return Verdict::Empty;
    return coins == kUnknown || level == kUnknown || version == kUnknown ? Verdict::Unreadable : Verdict::Choose;
}

}  // namespace game_ui
