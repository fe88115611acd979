#pragma once

#include <stop_token>

#include "engine/net/HttpClient.h"

namespace engine {

/// Carries out one request and waits for its answer, or until `stop` is asked for.
HttpResponse transfer(const HttpRequest& request, std::stop_token stop);

}  // namespace engine
