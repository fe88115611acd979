#pragma once

#include <functional>

namespace engine {
class Node;
}

/// When the main scene starts a cloud flow. `scene` is its layer, which gets the flow's host.
namespace app {

/// The start-up decision: the cloud flow, the invitation to log in, or after a restore the login reward.
void checkCloud(engine::Node& scene);

/// Looks for an info box first, and has `checkCloud` run after it.
void checkInfoboxUpdate(engine::Node& scene);

/// Each frame: discards a flow that has ended, and starts the one that a login result calls for, once no other runs.
/// `loggedIn` is called before the flow of a social login starts.
void pollCloud(engine::Node& scene, const std::function<void()>& loggedIn);

/// Says that the downloaded copy could not be used.
void showRestoreError(engine::Node& scene);

}  // namespace app
