/*
 * Sends requests through one shared client and turns their answers into callbacks with parsed
 * JSON. Both get and post just fill in a request; send adds the connection limit and wraps the
 * callback, and deliver later tells a failed exchange from an answered one.
 */
#include "game_ui/net/HttpHelper.h"

#include <memory>

#include "base/Log.h"
#include "game_ui/net/json/Json.h"

namespace {

constexpr float kConnectSeconds = 5;

std::unique_ptr<HttpHelper> httpClient;

// Status 0 stands for an exchange without a response. A 404 still counts as answered, so callers
// that care about success must look into the reply.
void deliver(const engine::HttpResponse& response, const HttpHelper::Callback& callback) {
    Log::info("response code: {}, {} bytes", response.status, response.body.size());
    if (response.status == 0) {
        Log::warning("response failed");
        Log::warning("error buffer: {}", response.error);
        if (callback) callback(0, nullptr);
    } else if (callback) {
        // The reply lives until the callback returns; whatever is needed longer must be copied
        // out.
        const rapidjson::Document reply = game_ui::json::parse(response.body);
        callback(1, &reply);
    }
}

}  // namespace

HttpHelper* HttpHelper::getInstance() {
    if (!httpClient) httpClient = std::make_unique<HttpHelper>();
    return httpClient.get();
}

void HttpHelper::purgeInstance() {
    // Pointers from an earlier getInstance dangle after this, and the next call makes a new
    // instance.
    httpClient.reset();
}

void HttpHelper::get(std::string url, Headers headers, const Callback& callback) {
    send({.url = std::move(url), .headers = std::move(headers)}, callback);
}

void HttpHelper::post(std::string url, const std::map<std::string, std::string>& fields, Headers headers,
                      const Callback& callback) {
    headers.emplace_back("Content-Type: application/json; charset=utf-8");
    send({.url = std::move(url),
          .method = engine::HttpRequest::Method::Post,
          .headers = std::move(headers),
          .body = game_ui::json::writeObject(fields)},
         callback);
}

void HttpHelper::send(engine::HttpRequest request, const Callback& callback) {
    request.connectSeconds = kConnectSeconds;
    // The callback is captured by copy, because the caller's reference may be gone when the
    // response arrives.
    m_client.send(std::move(request),
                  [callback](const engine::HttpResponse& response) { deliver(response, callback); });
}
