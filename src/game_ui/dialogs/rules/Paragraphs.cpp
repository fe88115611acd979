/*
 * Picks the string members out of a JSON object and returns copies of their values, sorted by
 * name.
 */
#include "game_ui/dialogs/rules/Paragraphs.h"

#include "game_ui/net/json/Json.h"

namespace game_ui {

std::vector<std::string> readParagraphs(std::string_view text) {
    const rapidjson::Document document = json::parse(text);
    if (!document.IsObject()) return {};

    // Names sort as text, so "10" comes before "2". The map holds views, so `document` has to
    // outlive it.
    std::map<std::string_view, std::string_view> byName;
    for (const auto& member : document.GetObject()) {
        if (member.value.IsString()) byName.emplace(json::text(member.name), json::text(member.value));
    }
    std::vector<std::string> paragraphs;
    for (const auto& [name, paragraph] : byName) {
        if (!paragraph.empty()) paragraphs.emplace_back(paragraph);
    }
    return paragraphs;
}

}  // namespace game_ui
