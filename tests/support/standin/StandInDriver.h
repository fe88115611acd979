#pragma once

#include <string>
#include <string_view>

#include "core/config/Setting.h"
#include "engine/window/HeadlessHost.h"
#include "platform/desktop/StandIn.h"

/// Plays the part of the person in front of the desktop stand-in.
///
///     core::overrideSetting("ads", "on");
///     standin::answer(host, standin::kStorePanel, "ok");
namespace standin {

using namespace platform::desktop;

/// Whether the panel, the banner or the notice of that name is up.
bool shows(std::string_view name);

/// Waits for the panel, taps its button and lets the result reach the game. The test fails if either is missing.
void answer(engine::HeadlessHost& host, std::string_view panel, std::string_view button);

/// How many lines of the event log hold `text`. An event for the two back ends has a line for each; tell them apart
/// with `eventCount`.
int logCount(std::string_view text);

/// How often the analytics event was sent.
int eventCount(std::string_view name);

}  // namespace standin
