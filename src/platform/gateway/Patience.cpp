/*
 * Runs one small state machine for each awaited kind, with a timer on the overlay node. await sets
 * the state to Waiting, and then either the timer turns it to GaveUp or answered puts it back to
 * Idle and cancels the timer.
 */
#include "platform/gateway/Patience.h"

#include <utility>

#include <fmt/core.h>

#include "base/Log.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "platform/MySdkTool.h"

namespace platform {
namespace {

struct Kind {
    const char* timer;
    const char* service;
    /// The key of the tip at a time-out, or null when nothing on the screen waits for the answer.
    const char* tip;
};

// The rows follow the order of Awaited, because kindOf uses the enum value as the index.
constexpr Kind kKinds[] = {
    {"patience.purchase", "store", "store_silent"},
    {"patience.video", "video", "video_silent"},
    {"patience.prices", "store's prices", nullptr},
    {"patience.login", "login", nullptr},
};

const Kind& kindOf(Awaited what) {
    return kKinds[static_cast<int>(what)];
}

}  // namespace

void Patience::await(Awaited what, std::function<void()> giveUp) {
    const int index = static_cast<int>(what);
    const Kind& kind = kindOf(what);
    m_states[index] = State::Waiting;
    engine::Node& overlay = engine::Stage::get().overlay();
    // A pending timer of the same key would keep its first callback.
    overlay.cancel(kind.timer);
    overlay.after(kPatienceSeconds, kind.timer, [this, index, &kind, giveUp = std::move(giveUp)] {
        if (m_states[index] != State::Waiting) return;
        // The state changes before giveUp runs, so a new wait that giveUp starts is not
        // overwritten.
        m_states[index] = State::GaveUp;
        Log::warning("The {} gave no answer within {} seconds; the game goes on without it", kind.service,
                     kPatienceSeconds);
        // Callers may pass an empty function, and calling that would throw.
        if (giveUp) giveUp();
        engine::notify(msg::kServiceSilent, kind.tip ? kind.tip : "");
    });
}

Patience::Arrival Patience::answered(Awaited what) {
    const int index = static_cast<int>(what);
    // Reading the state also resets it to Idle, so a second answer to the same wait counts as
    // Unasked.
    switch (std::exchange(m_states[index], State::Idle)) {
        case State::Waiting: engine::Stage::get().overlay().cancel(kindOf(what).timer); return Arrival::InTime;
        case State::GaveUp: return Arrival::Late;
        default: return Arrival::Unasked;
    }
}

}  // namespace platform
