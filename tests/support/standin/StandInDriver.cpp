/*
 * Finds panels by name in the stage's overlay and taps their buttons, and counts lines of the
 * event log.
 */
#include "support/standin/StandInDriver.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/files/Files.h"
#include "engine/scene/Stage.h"

namespace standin {
namespace {

constexpr float kOpeningSeconds = 0.7f;
constexpr float kResultSeconds = 0.15f;

}  // namespace

bool shows(std::string_view name) {
    return engine::Stage::get().overlay().child(name) != nullptr;
}

void answer(engine::HeadlessHost& host, std::string_view panel, std::string_view button) {
    ASSERT_TRUE(host.waitUntil([&] { return shows(panel); })) << panel << " did not open";
    host.wait(kOpeningSeconds);
    // A failed assertion leaves this function only; the calling test goes on.
    const engine::Node* node = engine::Stage::get().overlay().find(fmt::format("{}/{}", panel, button));
    ASSERT_TRUE(node) << panel << " has no " << button;
    host.tap(node->worldBounds().center());
    host.wait(kResultSeconds);
}

int logCount(std::string_view text) {
    std::ifstream log(engine::files::writablePath(kEventLog));
    int count = 0;
    // A line counts once however often it holds the text, and a log that cannot be opened gives 0.
    for (std::string line; std::getline(log, line);) count += line.find(text) != std::string::npos;
    return count;
}

int eventCount(std::string_view name) {
    // The closing quote belongs to the pattern, so "level" does not count "level_up".
    return logCount(fmt::format(R"("TGAEvent","arguments":["{}")", name));
}

}  // namespace standin
