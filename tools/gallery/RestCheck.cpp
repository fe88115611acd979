#include "gallery/RestCheck.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "base/Log.h"
#include "drive/driver/Driver.h"
#include "drive/driver/NodeSearch.h"
#include "engine/graphics/Label.h"
#include "engine/scene/Stage.h"

namespace gallery {
namespace {

/// A screen's entrance, the first rounds of its loops and its one-shot calls to a player who may be stuck are over
/// this long after it opened, as a player who left it would find it. The home screen's gift rocks 10 s after it
/// arrives; a board asks to call a friend after 30 s and shines its hint button 20 to 39 s after it arrives, and a
/// hint button that jumped at a mistake rests 60 s before it shines once more for a player who touched the screen
/// since, as one who opened a dialog did.
constexpr float kArrivalSeconds = 62;
/// Then a screen left alone draws nothing more for this long, which is longer than any call's round (the hint
/// button's 30 to 59 s), so that a call that comes back for ever is seen...
constexpr float kStillSeconds = 60;
/// ...but a countdown, which changes only its digits, and at most this often. A tick's slack is allowed.
constexpr float kCountdownStep = 1 - 2 * engine::kTickSeconds;
/// This many of the things that moved are named.
constexpr std::size_t kMostNamed = 6;

bool holdsDigits(std::string_view text) {
    return std::ranges::any_of(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

/// Reports a screen that, left alone after its arrival, still draws: the paths of the nodes that changed. The window
/// draws a frame for every tick in which a shown node changes, so each of them costs the player's processor.
void checkRest(drive::Driver& driver, double openedAt) {
    engine::Stage& stage = engine::Stage::get();
    driver.wait(std::max(0.0f, kArrivalSeconds - static_cast<float>(stage.time() - openedAt)));

    std::map<const engine::Label*, std::string> texts;
    for (const engine::Node* node : drive::shownNodes()) {
        if (const auto* label = dynamic_cast<const engine::Label*>(node)) texts[label] = label->text();
    }
    std::vector<std::string> moved;
    double firstMoved = -1;
    bool digits = false, other = false;
    const auto name = [&](std::string_view what) {
        other = true;
        if (moved.size() < kMostNamed && std::ranges::find(moved, what) == moved.end()) moved.emplace_back(what);
    };
    stage.watchChanges([&](const engine::Node& node) {
        // Every change of the tick is heard, not only the first.
        stage.markDrawn();
        const auto* label = dynamic_cast<const engine::Label*>(&node);
        if (const auto known = label ? texts.find(label) : texts.end(); known != texts.end()) {
            if (known->second != label->text() && holdsDigits(known->second) && holdsDigits(label->text())) {
                known->second = label->text();
                digits = true;
                return;
            }
        }
        name(drive::pathOf(node));
    });
    stage.markDrawn();
    const double start = stage.time();
    double lastDigits = -kStillSeconds;
    std::string tooFast;
    for (double now = start; now - start < kStillSeconds; now = stage.time()) {
        digits = other = false;
        driver.host().tick();
        // The stage itself asks for a frame as its scene changes or fades.
        if (stage.needsRedraw()) name("the stage, changing or fading its scene");
        if (digits && stage.time() - lastDigits < kCountdownStep && tooFast.empty()) {
            tooFast = fmt::format("a countdown changes its digits {:.2f} s apart", stage.time() - lastDigits);
        }
        if (digits) lastDigits = stage.time();
        if (other && firstMoved < 0) firstMoved = stage.time() - openedAt;
        stage.markDrawn();
    }
    stage.watchChanges({});
    if (!moved.empty()) {
        Log::error("still draws {:.1f} s after it opened, left alone: {}", firstMoved, fmt::join(moved, ", "));
    }
    if (!tooFast.empty()) Log::error("{}", tooFast);
}

}  // namespace gallery
