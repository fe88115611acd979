#pragma once

namespace drive {

class Driver;

/// Makes `count` random touches, keys and waits, drawn from `seed`. It lets no quit through, and lifts all its fingers
/// at the end.
void monkey(Driver& driver, int count, unsigned seed);

}  // namespace drive
