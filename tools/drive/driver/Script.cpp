#include "drive/driver/Script.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include <fmt/format.h>

#include "base/Random.h"
#include "core/store/UserFileData.h"
#include "drive/driver/Driver.h"
#include "drive/driver/Monkey.h"

namespace drive {
namespace {

/// One line of a script, whose words have been checked against a step's usage.
struct Call {
    Driver& driver;
    std::vector<std::string> words;
    std::string output;

    int whole(int index) const { return static_cast<int>(number(index)); }
    float number(int index) const { return std::stof(words[index]); }
    Vec2 point(int index) const { return {number(index), number(index + 1)}; }
    bool print(std::string text) {
        output = std::move(text);
        return true;
    }
};

bool drag(Call& call) {
    std::vector<Vec2> points;
    for (int i = 0; i < std::ssize(call.words); i += 2) points.push_back(call.point(i));
    call.driver.drag(points);
    return true;
}

struct Step {
    std::string_view name;
    std::string_view usage;
    /// One letter for each argument: w for a word and n for a number. A closing "+" allows more pairs of numbers.
    std::string_view kinds;
    bool (*run)(Call&);
};

constexpr Step kSteps[] = {
    {"home", "", "", [](Call& c) { return c.driver.home(); }},
    {"wait", "SECONDS", "n", [](Call& c) { return c.driver.wait(c.number(0)), true; }},
    {"tap", "NODE/PATH", "w", [](Call& c) { return c.driver.tap(c.words[0]); }},
    {"tap", "X Y", "nn", [](Call& c) { return c.driver.tap(c.point(0)), true; }},
    {"drag", "X Y X Y ...", "nnnn+", drag},
    {"back", "", "", [](Call& c) { return c.driver.back(), true; }},
    {"level", "GAME MODE PACKAGE INDEX", "wnnn",
     [](Call& c) { return c.driver.level(c.words[0], c.whole(1), c.whole(2), c.whole(3)); }},
    {"solve", "", "", [](Call& c) { return c.driver.solve(); }},
    {"open", "SCREEN", "w", [](Call& c) { return c.driver.open(c.words[0]); }},
    {"monkey", "COUNT", "n", [](Call& c) { return monkey(c.driver, c.whole(0), Random::shared().next()), true; }},
    {"set", "KEY VALUE", "ww", [](Call& c) { return core::store().SetStringForKey(c.words[0], c.words[1]), true; }},
    {"get", "KEY", "w", [](Call& c) { return c.print(core::store().GetStringForKey(c.words[0]) + "\n"); }},
    {"layers", "", "", [](Call& c) { return c.print(fmt::format("{}\n", fmt::join(c.driver.layers(), " "))); }},
    {"tree", "", "", [](Call& c) { return c.print(c.driver.tree()); }},
    {"shot", "FILE", "w", [](Call& c) { return c.driver.shot(c.words[0]); }},
};

bool isNumber(const std::string& word) {
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size() && std::abs(value) < 1e9f;
}

bool fits(const std::vector<std::string>& words, std::string_view stepKinds) {
    std::string kinds(stepKinds);
    if (kinds.ends_with('+')) {
        kinds.pop_back();
        while (kinds.size() < words.size()) kinds += "nn";
    }
    return std::ranges::equal(words, kinds, [](const auto& word, char kind) { return kind == 'w' || isNumber(word); });
}

}  // namespace

Result<std::string> runStep(Driver& driver, std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::string name;
    if (!(stream >> name) || name.starts_with('#')) return std::string();
    Call call{driver};
    for (std::string word; stream >> word;) call.words.push_back(word);

    std::vector<std::string> usages;
    for (const Step& step : kSteps) {
        if (step.name != name) continue;
        usages.push_back(fmt::format("\"{}{}{}\"", name, step.usage.empty() ? "" : " ", step.usage));
        if (!fits(call.words, step.kinds)) continue;
        if (!step.run(call)) return fail("\"{}\" failed", line);
        return call.output;
    }
    return usages.empty() ? fail("there is no step \"{}\"", name) : fail("expected {}", fmt::join(usages, " or "));
}

std::string describeSteps() {
    std::string text;
    for (const Step& step : kSteps) text += fmt::format("  {} {}\n", step.name, step.usage);
    return text;
}

}  // namespace drive
