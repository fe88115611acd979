#pragma once

namespace drive {

class Driver;

/// Makes `count` random touches, keys and waits, drawn from `seed`, and lifts all its fingers at the end. It stops
/// early when the game asks to quit, and answers how many it made. Each is logged as information.
int monkey(Driver& driver, int count, unsigned seed);

}  // namespace drive
