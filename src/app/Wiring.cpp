/*
 * Fills the slots and tables of the lower layers at start and empties them at the end.
 * `m_progression` is built before the constructor's body and destroyed after the destructor's, so
 * its hooks are in place throughout both.
 */
#include "app/Wiring.h"

#include "app/Families.h"
#include "app/HubWiring.h"
#include "core/services/PlatformServices.h"
#include "frame/FamilyRow.h"
#include "frame/PuzzleTable.h"
#include "platform/CoreServices.h"
#include "platform/HvPushAd.h"
#include "platform/desktop/StandIn.h"
#include "promo/Promotion.h"

namespace app {

Wiring::Wiring() {
    platform::desktop::install();
    core::setPlatformServices(&platform::coreServices());
    promo::installPromotion();
    for (frame::FamilyRow& row : familyRows()) {
        // The puzzle rows are added before the move, which may leave `row` empty.
        if (row.addRows) row.addRows(frame::puzzleTable());
        frame::familyTable().add(std::move(row));
    }
    addHubRows();
}

Wiring::~Wiring() {
    removeHubRows();
    frame::puzzleTable().clear();
    frame::familyTable().clear();
    core::setPlatformServices(nullptr);
    HvPushAd::install(std::make_unique<HvPushAd>());
}

}  // namespace app
