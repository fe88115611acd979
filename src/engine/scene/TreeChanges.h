#pragma once

#include <cstdint>

namespace engine {

/// How many times a child has been added to a node or taken from one, anywhere, in a scene or not. What a walk found
/// in a tree is still there, in the same places, while this has not moved.
std::uint64_t treeChanges();

}  // namespace engine
