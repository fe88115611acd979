#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"

namespace promo {

/// A game pack to fetch.
struct PackFetch {
    std::string name;
    int version = 0;

    bool operator==(const PackFetch&) const = default;
};

/// What an update must fetch, having compared the configuration just downloaded with the one kept from the last
/// complete update (none on a first start). An unchanged text fetches nothing; so does a game whose name and version
/// are unchanged, even when its folder has gone. A game whose "awaysShow" is negative is never fetched. A name that
/// is listed twice is fetched once. The reason of a failure is the message for the log.
Result<std::vector<PackFetch>> packsToFetch(const std::optional<std::string>& kept, std::string_view fresh);

/// The names of the games that a configuration text offers; none for a text that is refused.
std::set<std::string> namedGames(std::string_view text);

/// Where a pack lies on the server: base + name + "_v" + version + ".zip", every blank of the address made "_".
std::string packAddress(std::string_view base, std::string_view name, int version);

/// The base address with a final "/"; an empty one stays empty.
std::string withFinalSlash(std::string_view base);

}  // namespace promo
