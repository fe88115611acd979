/*
 * Parses the text of a particle recipe, one record at a time. `readField` sends each record to the
 * colours, the pictures or a number field found by keyword in one of two tables, and `parse`
 * checks the finished recipe as a whole. The first fault ends the parse.
 */
#include "engine/graphics/ParticleRecipe.h"

#include <charconv>

#include "engine/graphics/Records.h"

namespace engine {
namespace {

using Recipe = ParticleRecipe;

constexpr float kMostParticles = 10000;
constexpr float kLongestPrewarm = 120;

// Maps a keyword to the field it sets, so a further field of one number needs only a row here.
// `kPairs` does the same for fields of two.
constexpr std::pair<std::string_view, float Recipe::*> kSingles[] = {
    {"max", &Recipe::max},         {"rate", &Recipe::rate},         {"duration", &Recipe::duration},
    {"prewarm", &Recipe::prewarm}, {"drag", &Recipe::drag},         {"endScale", &Recipe::endScale},
    {"flutter", &Recipe::flutter}, {"additive", &Recipe::additive},
};

constexpr std::pair<std::string_view, Vec2 Recipe::*> kPairs[] = {
    {"life", &Recipe::life},         {"angle", &Recipe::angle}, {"speed", &Recipe::speed}, {"size", &Recipe::size},
    {"rotation", &Recipe::rotation}, {"spin", &Recipe::spin},   {"area", &Recipe::area},   {"origin", &Recipe::origin},
    {"gravity", &Recipe::gravity},   {"sway", &Recipe::sway},   {"fade", &Recipe::fade},
};

Status readColors(const Record& record, Recipe& recipe) {
    for (const std::string_view word : record.words) {
        const char* end = word.data() + word.size();
        // The length alone tells the two forms apart: 9 characters with alpha, 7 without.
        const bool hasAlpha = word.size() == std::string_view("#rrggbbaa").size();
        const bool shaped = word.starts_with('#') && (hasAlpha || word.size() == std::string_view("#rrggbb").size());
        std::uint32_t value = 0;
        // The parse must reach the end of the word, so a stray character anywhere is refused.
        // Eight hex digits just fit the 32 bits.
        if (!shaped || std::from_chars(word.data() + 1, end, value, 16).ptr != end)
            return fail("\"{}\" is no colour", word);
        // "#ff800080" gives the colour ff8000 from the upper 24 bits and an alpha of 0x80, 128.
        // Colours add up over several records, whereas a later "picture" replaces an earlier one.
        recipe.colors.push_back(hasAlpha ? Color::hex(value >> 8).withAlpha(value & 0xFF) : Color::hex(value));
    }
    return {};
}

Status readField(const Record& record, Recipe& recipe) {
    if (record.keyword == "colors") return readColors(record, recipe);
    if (record.keyword == "picture") {
        recipe.pictures.assign(record.words.begin(), record.words.end());
        return {};
    }
    // Colours and pictures are dealt with above because their words are not numbers and would fail
    // here.
    const Result<std::vector<float>> numbers = record.numbers();
    if (!numbers) return numbers.failure();
    const size_t count = numbers->size();
    for (const auto& [name, field] : kSingles) {
        // A known keyword with the wrong count also falls through to the message at the end, which
        // therefore names both.
        if (name != record.keyword || count != 1) continue;
        recipe.*field = numbers->front();
        return {};
    }
    for (const auto& [name, field] : kPairs) {
        if (name != record.keyword || count < 1 || count > 2) continue;
        // A single number sets the first part and makes the second 0: "gravity 5" becomes {5, 0}.
        recipe.*field = {numbers->front(), count == 2 ? numbers->back() : 0};
        return {};
    }
    return fail("there is no \"{}\" with {} values", record.keyword, count);
}

}  // namespace

Result<ParticleRecipe> ParticleRecipe::parse(std::string_view text) {
    Recipe recipe;
    for (const Record& record : splitRecords(text)) {
        if (const Status read = readField(record, recipe); !read) return fail("line {}: {}", record.line, read.error());
    }
    // These checks wait for the last record, since records may come in any order, and so they name
    // no line. A "picture" without words fails here as well.
    if (recipe.pictures.empty()) return fail("it names no picture");
    if (recipe.max < 1 || recipe.max > kMostParticles) return fail("max must be from 1 to {}", kMostParticles);
    if (recipe.prewarm > kLongestPrewarm) return fail("prewarm must be at most {}", kLongestPrewarm);
    return recipe;
}

}  // namespace engine
