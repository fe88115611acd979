#pragma once

#include "app/ProgressionWiring.h"

namespace app {

/// Plugs the higher layers into the lower ones for as long as it lives: the platform, the hooks of the shared state,
/// the puzzle families and the mini-game hub's page and start pop-ups. The writable folder must be open.
class Wiring {
public:
    Wiring();
    Wiring(const Wiring&) = delete;
    Wiring& operator=(const Wiring&) = delete;
    ~Wiring();

private:
    ProgressionWiring m_progression;
};

}  // namespace app
