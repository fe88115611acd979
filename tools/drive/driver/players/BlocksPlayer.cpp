/*
 * Solves the open Blocks level by dragging pieces. Pieces lying anywhere but their answer place go
 * back to the tray first, then whatever is in the tray goes to its answer place, so a half-played
 * board works as well as a fresh one.
 */
#include "drive/driver/players/BlocksPlayer.h"

#include "drive/driver/Driver.h"
#include "games/blocks/BlocksLayer.h"
#include "games/blocks/rules/Grip.h"

namespace drive {

void movePiece(Driver& driver, const BlocksLayer& screen, blocks::PieceId piece, blocks::Place place) {
    const blocks::Drag drag = blocks::dragFor(screen.puzzle(), screen.layout(), piece, place);
    driver.drag({screen.toWorld(drag.from), screen.toWorld(drag.to)});
}

Status playBlocks(Driver& driver, IGameBase& puzzle) {
    const auto* screen = dynamic_cast<BlocksLayer*>(&puzzle);
    if (!screen) return fail("the open puzzle is not Blocks");
    const blocks::Puzzle& position = screen->puzzle();
    // A piece of the upper layer may have to go first.
    for (int layer = 0; layer < position.level().rules().layers; ++layer) {
        // There is one pass for each layer: a covered piece that stays put in the first pass gets
        // another try once its cover is gone, while pieces already lifted have no place and are
        // skipped.
        for (const blocks::PieceId piece : position.level().tray) {
            const blocks::Place place = position.placeOf(piece);
            if (place && place != blocks::kInAnswer) movePiece(driver, *screen, piece, std::nullopt);
        }
    }
    for (const blocks::PieceId piece : position.level().tray) {
        if (!position.placeOf(piece)) movePiece(driver, *screen, piece, blocks::kInAnswer);
    }
    return {};
}

}  // namespace drive
