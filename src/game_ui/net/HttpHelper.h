#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <rapidjson/fwd.h>

#include "engine/net/HttpClient.h"

/// Sends a request and hands its answer over as JSON. It logs neither headers nor bodies, which may be personal.
class HttpHelper {
public:
    /// Runs once, later, on the engine's thread. `answered` is 1 for a response of any status, and then `reply` is its
    /// body, a null value if that is no JSON. It is 0, with no `reply`, when the exchange failed. May be empty.
    using Callback = std::function<void(int answered, const rapidjson::Document* reply)>;
    /// Each as "Name: value".
    using Headers = std::vector<std::string>;

    /// The instance, made on first use.
    static HttpHelper* getInstance();
    /// Abandons the requests under way, when the application closes.
    static void purgeInstance();

    /// Sends a GET.
    void get(std::string url, Headers headers, const Callback& callback);
    /// Sends a POST whose body is the fields as a JSON object of strings.
    void post(std::string url, const std::map<std::string, std::string>& fields, Headers headers,
              const Callback& callback);

private:
    void send(engine::HttpRequest request, const Callback& callback);

    engine::HttpClient m_client;
};
