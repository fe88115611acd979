#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string_view>

#include "engine/net/HttpClient.h"

namespace engine {

/// What a transfer does with the body as it arrives.
struct BodySink {
    using Progress = std::function<void(std::uint64_t received, std::uint64_t total)>;

    /// Takes the next part; false ends the transfer, with `refusal` as its error.
    std::function<bool(std::string_view)> write;
    /// Bytes so far and in all, the whole 0 while unknown. May be empty.
    Progress progress;
    /// A body that says it is longer is refused before it comes.
    std::uint64_t largestBody = 0;
    std::string refusal;
};

/// Carries out one request and waits for its answer, or until `stop` is asked for. The body is kept in the answer.
HttpResponse transfer(const HttpRequest& request, std::stop_token stop);
/// The same, handing the body to `sink`; the answer's body stays empty.
HttpResponse transfer(const HttpRequest& request, std::stop_token stop, BodySink& sink);

}  // namespace engine
