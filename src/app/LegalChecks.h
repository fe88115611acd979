#pragma once

namespace engine {
class Node;
}

/// The dialogs that a region's rules put before the game. `scene` is the main scene's layer.
namespace app {

/// Where it is required, opens the identity check, and keeps a minor to the play window.
void checkCNID(engine::Node& scene);

/// Each frame: opens the consent dialog once the platform asks for it.
void pollConsent(engine::Node& scene);

/// Opens the notice that precedes the request to allow tracking.
void AttTip(engine::Node& scene);

}  // namespace app
