#pragma once

#include <functional>
#include <string_view>

namespace platform {

/// What the game waits for from the platform, apart from the cloud flow, which keeps its own time.
enum class Awaited { Purchase, Video, Prices, Login };

/// Every wait for the platform ends. At its answer it ends at once; after `kPatienceSeconds` without one the game
/// goes on as after a refusal, and `msg::kServiceSilent` (`MySdkTool.h`) names the tip that tells the player. An answer
/// that comes after that is still handled, once, as an ordinary answer, so that a late paid purchase is credited.
class Patience {
public:
    static constexpr float kPatienceSeconds = 10;

    /// When an answer came.
    enum class Arrival { InTime, Late, Unasked };

    /// Starts the wait, or starts it again. `giveUp` runs at the time-out, unless an answer came first.
    void await(Awaited what, std::function<void()> giveUp);
    /// An answer came, and ends the wait. `Late` when the last wait for it had been given up; only the first answer
    /// after that is late.
    Arrival answered(Awaited what);

private:
    enum class State { Idle, Waiting, GaveUp };
    static constexpr int kKinds = 4;
    State m_states[kKinds] = {};
};

}  // namespace platform
