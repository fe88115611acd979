#include "app/Wiring.h"

#include "core/services/PlatformServices.h"
#include "frame/PuzzleTable.h"
#include "games/blocks/BlocksRows.h"
#include "games/connect/ConnectRows.h"
#include "platform/CoreServices.h"
#include "platform/desktop/StandIn.h"

namespace app {

Wiring::Wiring() {
    platform::desktop::install();
    core::setPlatformServices(&platform::coreServices());
    addConnectRows(frame::puzzleTable());
    addBlocksRows(frame::puzzleTable());
}

Wiring::~Wiring() {
    frame::puzzleTable().clear();
    core::setPlatformServices(nullptr);
}

}  // namespace app
