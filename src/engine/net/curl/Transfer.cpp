#include "engine/net/curl/Transfer.h"

#include <curl/curl.h>

namespace engine {
namespace {

constexpr std::size_t kLargestBody = 16u << 20;

struct Exchange {
    BodySink& sink;
    const std::stop_token& stop;
    bool refused = false;
};

std::size_t takeBody(char* data, std::size_t, std::size_t count, void* target) {
    auto& exchange = *static_cast<Exchange*>(target);
    if (exchange.sink.write({data, count})) return count;
    exchange.refused = true;
    return 0;
}

int followProgress(void* target, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    auto& exchange = *static_cast<Exchange*>(target);
    if (exchange.sink.progress && received > 0) {
        exchange.sink.progress(static_cast<std::uint64_t>(received), static_cast<std::uint64_t>(total));
    }
    return exchange.stop.stop_requested();
}

}  // namespace

HttpResponse transfer(const HttpRequest& request, std::stop_token stop) {
    HttpResponse response;
    BodySink sink{.write =
                      [&response](std::string_view part) {
                          if (response.body.size() + part.size() > kLargestBody) return false;
                          response.body.append(part);
                          return true;
                      },
                  .largestBody = kLargestBody,
                  .refusal = "the answer is too long"};
    HttpResponse answer = transfer(request, std::move(stop), sink);
    answer.body = std::move(response.body);
    if (!answer.error.empty()) answer.body.clear();
    return answer;
}

HttpResponse transfer(const HttpRequest& request, std::stop_token stop, BodySink& sink) {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();
    if (started != CURLE_OK || !curl) return {.error = "the network library did not start"};

    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, curl_slist_free_all);
    for (const std::string& header : request.headers) {
        if (header.find_first_of("\r\n") != std::string::npos) return {.error = "a header holds a line break"};
        headers.reset(curl_slist_append(headers.release(), header.c_str()));
    }

    Exchange exchange{sink, stop};
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectSeconds * 1000));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, takeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &exchange);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, followProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &exchange);
    if (sink.largestBody > 0) {
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(sink.largestBody));
    }
    if (request.method == HttpRequest::Method::Post) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    }

    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    if (exchange.refused || code == CURLE_FILESIZE_EXCEEDED) {
        return {.status = static_cast<int>(status), .error = sink.refusal};
    }
    if (code != CURLE_OK) return {.error = curl_easy_strerror(code)};
    return {.status = static_cast<int>(status)};
}

}  // namespace engine
