/*
 * Forwards to ErrorLayer, whose header BoxWarning.h therefore need not include.
 */
#include "games/box/BoxWarning.h"

#include "frame/ErrorLayer.h"

namespace box {

void raiseNoMovesLeft() {
    ErrorLayer::raise(ErrorLayer::ErrorType::NoMovesLeft);
}

}  // namespace box
