/*
 * Does the arithmetic of an endless row: the page number wraps round while the shift stays near
 * rest.
 */
#include "game_ui/widgets/rules/Carousel.h"

namespace game_ui {

int Carousel::wrap(int page) const {
    // The remainder of a negative number is negative, so count is added: -1 of 5 pages gives 4.
    return count > 0 ? (page % count + count) % count : 0;
}

int Carousel::move(float distance) {
    if (count <= 0 || pageLength <= 0) return 0;
    shift += distance;
    int steps = 0;
    // Only the loop for the direction of the move may run. With a length of 400 and a switch
    // distance of 150, a shift of -160 becomes 240, which the other loop would turn straight back.
    for (; distance < 0 && shift < -switchDistance; ++steps) shift += pageLength;
    for (; distance > 0 && shift > switchDistance; --steps) shift -= pageLength;
    current = wrap(current + steps);
    return steps;
}

}  // namespace game_ui
