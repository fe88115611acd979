#pragma once

#include <string>
#include <string_view>

#include "base/Result.h"

namespace promo {

/// The parts of a server's address that decide where a request goes.
struct Address {
    std::string scheme;
    /// Lower case as given; an IPv6 address keeps its brackets.
    std::string host;
    /// 0 when the address gives none.
    int port = 0;
    /// From the "/" after the host on; empty when there is none.
    std::string path;
};

/// Takes an address apart. Refuses one with a user part ("name@" or "name:password@"), which a transfer would send
/// to the host as a login, and one with blanks, control characters, a "\", a query or a fragment.
Result<Address> parseAddress(std::string_view url);

/// Whether the promotion may fetch from the address: https to any host, or plain http to this machine only, never
/// with a user part. The reason says why not.
Status checkServerAddress(std::string_view url);

}  // namespace promo
