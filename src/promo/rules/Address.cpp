#include "promo/rules/Address.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace promo {
namespace {

/// Names of this machine that a transfer never looks up elsewhere.
constexpr std::array<std::string_view, 3> kLoopback = {"127.0.0.1", "localhost", "[::1]"};

bool isSafeCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte > 0x20 && byte < 0x7f && c != '\\' && c != '?' && c != '#';
}

}  // namespace

Result<Address> parseAddress(std::string_view url) {
    if (!std::all_of(url.begin(), url.end(), isSafeCharacter)) {
        return fail("the address may hold no blank, control character, \"\\\", \"?\" or \"#\"");
    }
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos || schemeEnd == 0) return fail("the address has no scheme");
    Address address;
    address.scheme = std::string(url.substr(0, schemeEnd));
    const std::string_view rest = url.substr(schemeEnd + 3);
    const std::size_t authorityEnd = std::min(rest.find('/'), rest.size());
    const std::string_view authority = rest.substr(0, authorityEnd);
    address.path = std::string(rest.substr(authorityEnd));
    if (authority.find('@') != std::string_view::npos) return fail("the address has a user part");

    std::string_view host = authority;
    std::string_view port;
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return fail("the address has an unclosed \"[\"");
        host = authority.substr(0, close + 1);
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty() && !after.starts_with(':')) return fail("the address has text after its host");
        if (!after.empty()) port = after.substr(1);
    } else if (const std::size_t colon = authority.find(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    if (host.empty()) return fail("the address has no host");
    address.host = std::string(host);
    if (!port.empty()) {
        const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), address.port);
        if (error != std::errc() || end != port.data() + port.size() || address.port < 1 || address.port > 65535) {
            return fail("the address has no port number from 1 to 65535");
        }
    }
    return address;
}

Status checkServerAddress(std::string_view url) {
    const Result<Address> address = parseAddress(url);
    if (!address) return address.failure();
    if (address->scheme == "https") return {};
    if (address->scheme != "http") return fail("the address is neither https nor http");
    if (std::find(kLoopback.begin(), kLoopback.end(), address->host) == kLoopback.end()) {
        return fail("plain http goes to this machine only");
    }
    return {};
}

}  // namespace promo
