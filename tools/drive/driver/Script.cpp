#include "drive/driver/Script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

#include <fmt/format.h>

#include "base/Log.h"
#include "base/Printable.h"
#include "base/Random.h"
#include "core/progress/GameInfo.h"
#include "core/store/UserFileData.h"
#include "drive/driver/Driver.h"
#include "drive/driver/Monkey.h"
#include "engine/scene/Stage.h"
#include "frame/IGameBase.h"
#include "frame/PuzzleTable.h"

namespace drive {
namespace {

/// Counts and indexes stay below it, so that no step waits or loops for ever by a slip of the finger.
constexpr double kLargestWhole = 10'000'000;
constexpr double kLargestNumber = 1e9;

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

/// Fails at once for a level that the tables do not have, rather than waiting for a screen that cannot come.
Status checkLevel(const std::string& game, int mode, int package, int index) {
    const frame::PuzzleTable& table = frame::puzzleTable();
    if (!table.hasGame(game)) return fail("there is no game {}", game);
    if (!table.find(game, mode, package)) return fail("{} has no package {} in mode {}", game, package, mode);
    const int levels = mode == kClassicMode ? kLevelsPerClassicPackage : kLevelsPerExtensionPackage;
    if (index >= levels) return fail("package {} {} of {} has levels 0 to {}", mode, package, game, levels - 1);
    return {};
}

/// The strokes that would solve the open level from where it stands, one a line as "x y x y ..." in design units.
bool strokes(Call& call) {
    const IGameBase* board = call.driver.puzzle();
    if (!board) return call.print("no puzzle is open"), false;
    std::string text;
    for (const frame::ProbeStroke& stroke : board->solvingStrokes()) {
        for (std::size_t i = 0; i < stroke.points.size(); ++i) {
            text += fmt::format("{}{:.0f} {:.0f}", i == 0 ? "" : " ", stroke.points[i].x, stroke.points[i].y);
        }
        text += '\n';
    }
    return call.print(std::move(text));
}

bool level(Call& call) {
    const Status known = checkLevel(call.words[0], call.whole(1), call.whole(2), call.whole(3));
    if (!known) return call.print(known.error()), false;
    return call.driver.level(call.words[0], call.whole(1), call.whole(2), call.whole(3));
}

struct Step {
    std::string_view name;
    std::string_view usage;
    /// One letter for each argument: w for a word, x and y for a point on the screen, s for seconds (not negative)
    /// and i for a whole number from 0. A closing "+" allows more points.
    std::string_view kinds;
    bool (*run)(Call&);
};

constexpr Step kSteps[] = {
    {"home", "", "", [](Call& c) { return c.driver.home(); }},
    {"wait", "SECONDS", "s", [](Call& c) { return c.driver.wait(c.number(0)), true; }},
    {"tap", "NODE/PATH", "w", [](Call& c) { return c.driver.tap(c.words[0]); }},
    {"tap", "X Y", "xy", [](Call& c) { return c.driver.tap(c.point(0)), true; }},
    {"drag", "X Y X Y ...", "xyxy+", drag},
    {"back", "", "", [](Call& c) { return c.driver.back(), true; }},
    {"level", "GAME MODE PACKAGE INDEX", "wiii", level},
    {"solve", "", "", [](Call& c) { return c.driver.solve(); }},
    {"strokes", "", "", strokes},
    {"open", "SCREEN", "w", [](Call& c) { return c.driver.open(c.words[0]); }},
    {"monkey", "COUNT", "i", [](Call& c) { return monkey(c.driver, c.whole(0), Random::shared().next()), true; }},
    {"set", "KEY VALUE", "ww", [](Call& c) { return core::store().SetStringForKey(c.words[0], c.words[1]), true; }},
    {"get", "KEY", "w", [](Call& c) { return c.print(core::store().GetStringForKey(c.words[0]) + "\n"); }},
    {"layers", "", "", [](Call& c) { return c.print(fmt::format("{}\n", fmt::join(c.driver.layers(), " "))); }},
    {"tree", "", "", [](Call& c) { return c.print(c.driver.tree()); }},
    {"shot", "FILE", "w", [](Call& c) { return c.driver.shot(c.words[0]); }},
};

std::optional<double> numberIn(const std::string& word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

/// Why a word does not fit its kind, or nothing when it does. `name` is its name in the usage.
std::optional<std::string> misfit(const std::string& word, char kind, std::string_view name) {
    if (kind == 'w') return std::nullopt;
    const std::optional<double> value = numberIn(word);
    if (kind == 'x' || kind == 'y') {
        const Size screen = engine::Stage::get().size();
        const float most = kind == 'x' ? screen.width : screen.height;
        if (value && *value >= 0 && *value <= most) return std::nullopt;
        return fmt::format("{} must be a number from 0 to {:g}, the screen's size, not {}", name, most,
                           printable(word));
    }
    if (kind == 's') {
        if (value && *value >= 0 && *value < kLargestNumber) return std::nullopt;
        return fmt::format("{} must be a number of at least 0, not {}", name, printable(word));
    }
    if (value && *value >= 0 && *value <= kLargestWhole && std::floor(*value) == *value) return std::nullopt;
    return fmt::format("{} must be a whole number from 0 to {:.0f}, not {}", name, kLargestWhole, printable(word));
}

/// Whether the step takes this many words.
bool takes(const Step& step, std::size_t count) {
    const std::size_t least = step.kinds.size() - (step.kinds.ends_with('+') ? 1 : 0);
    return step.kinds.ends_with('+') ? count >= least && count % 2 == 0 : count == least;
}

/// Why the words do not fit the step, or nothing when they do.
std::optional<std::string> misfit(const std::vector<std::string>& words, const Step& step) {
    std::string kinds(step.kinds);
    if (kinds.ends_with('+')) {
        kinds.pop_back();
        while (kinds.size() < words.size()) kinds += "xy";
    }
    if (words.size() != kinds.size()) {
        if (step.kinds.ends_with('+')) return fmt::format("{} takes pairs of numbers, at least two", step.name);
        return fmt::format("{} takes {} word{}, not {}", step.name, kinds.size(), kinds.size() == 1 ? "" : "s",
                           words.size());
    }
    std::vector<std::string> names;
    std::istringstream usage{std::string(step.usage)};
    for (std::string name; usage >> name;) names.push_back(name);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string name = i < names.size() && names[i] != "..." ? names[i] : kinds[i] == 'x' ? "X" : "Y";
        if (auto reason = misfit(words[i], kinds[i], name)) return reason;
    }
    return std::nullopt;
}

/// Whether a word begins a comment: a "#" at its start that is not a node's tag such as "#3".
bool beginsComment(const std::string& word) {
    return word.starts_with('#') && (word.size() == 1 || !std::isdigit(static_cast<unsigned char>(word[1])));
}

/// The words of a line, up to a comment.
std::vector<std::string> wordsOf(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    for (std::string word; stream >> word && !beginsComment(word);) words.push_back(word);
    return words;
}

}  // namespace

Result<std::string> runStep(Driver& driver, std::string_view line) {
    std::vector<std::string> words = wordsOf(line);
    if (words.empty()) return std::string();
    const std::string name = words.front();
    Call call{driver, {words.begin() + 1, words.end()}};

    std::vector<std::string> usages;
    std::optional<std::string> reason;
    bool reasonFitsTheCount = false;
    for (const Step& step : kSteps) {
        if (step.name != name) continue;
        usages.push_back(fmt::format("\"{}{}{}\"", name, step.usage.empty() ? "" : " ", step.usage));
        if (auto why = misfit(call.words, step)) {
            // Of the steps of one name, the reason of the one that takes this many words says most.
            const bool fitsTheCount = takes(step, call.words.size());
            if (!reason || (fitsTheCount && !reasonFitsTheCount)) reason = std::move(why);
            reasonFitsTheCount = reasonFitsTheCount || fitsTheCount;
            continue;
        }
        const int errorsBefore = Log::errorCount();
        if (!step.run(call)) {
            if (!call.output.empty()) return fail("{}", call.output);
            // A step that has logged why it failed has said it already.
            if (Log::errorCount() > errorsBefore) return fail("");
            return fail("\"{}\" failed", printable(fmt::format("{}", fmt::join(words, " "))));
        }
        return call.output;
    }
    if (usages.empty()) return fail("there is no step \"{}\"", printable(name));
    if (usages.size() == 1 || reasonFitsTheCount) return fail("{}; expected {}", *reason, fmt::join(usages, " or "));
    return fail("expected {}", fmt::join(usages, " or "));
}

std::string describeSteps() {
    std::string text;
    for (const Step& step : kSteps) text += fmt::format("  {} {}\n", step.name, step.usage);
    text += "A word that begins with \"#\", but for a tag such as \"#3\", begins a comment.\n";
    return text;
}

}  // namespace drive
