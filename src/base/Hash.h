#pragma once

#include <cstdint>
#include <string_view>

/// The 64-bit FNV-1a hash of `bytes`, going on from `hash`, so that parts may be hashed one after another. Enough to
/// notice damage or tell contents apart, not to resist anyone.
constexpr std::uint64_t fnv1a(std::string_view bytes, std::uint64_t hash = 0xcbf29ce484222325) {
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    return hash;
}
