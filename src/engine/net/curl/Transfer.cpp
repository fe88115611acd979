/*
 * Carries out one HTTP request with libcurl, blocking the calling thread until it ends. The
 * library is opened at run time and reached through a table of function pointers that later
 * transfers share. Both forms of `transfer` meet in the one with a sink: `takeBody` passes the
 * body on part by part, while `followProgress` reports the counts and watches the stop token. The
 * form without a sink supplies one that gathers the body in memory.
 */
#include "engine/net/curl/Transfer.h"

#include <memory>
#include <optional>

#include <curl/curl.h>

#include "base/SharedLibrary.h"

namespace engine {
namespace {

// 16 * 2^20 = 16777216 bytes, the limit for a body kept in memory.
constexpr std::size_t kLargestBody = 16u << 20;

/// The network library is opened as the first transfer begins, on the thread that carries it out, and not as the
/// program starts: loading it and the libraries that it needs would hold up the first picture.
struct Curl {
    // The header lends only the types: decltype does not evaluate its operand, so nothing here has
    // to be linked.
    decltype(&curl_global_init) globalInit;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_perform) easyPerform;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_slist_append) slistAppend;
    decltype(&curl_slist_free_all) slistFreeAll;

    /// Null if the library is missing, lacks a function or does not start; then no transfer starts.
    static const Curl* get() {
        // Filled by the first caller while other threads wait. A failure is kept as well, so it is
        // not tried again.
        static const std::optional<Curl> library = open();
        return library ? &*library : nullptr;
    }

private:
    static std::optional<Curl> open() {
        const std::optional<SharedLibrary> library = SharedLibrary::open("libcurl.so.4");
        Curl curl{};
        if (!library || !library->find(curl.globalInit, "curl_global_init") ||
            !library->find(curl.easyInit, "curl_easy_init") || !library->find(curl.easyCleanup, "curl_easy_cleanup") ||
            !library->find(curl.easySetopt, "curl_easy_setopt") ||
            !library->find(curl.easyPerform, "curl_easy_perform") ||
            !library->find(curl.easyGetinfo, "curl_easy_getinfo") ||
            !library->find(curl.easyStrerror, "curl_easy_strerror") ||
            !library->find(curl.slistAppend, "curl_slist_append") ||
            !library->find(curl.slistFreeAll, "curl_slist_free_all")) {
            return std::nullopt;
        }
        if (curl.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) return std::nullopt;
        return curl;
    }
};

// What both callbacks reach through libcurl's void pointer. It lives on the stack of `transfer`,
// which is long enough because they run only within `easyPerform`. `refused` tells the sink's
// refusal from other write errors.
struct Exchange {
    BodySink& sink;
    const std::stop_token& stop;
    bool refused = false;
};

// libcurl passes an element size of 1, so `count` alone is the number of bytes. Returning fewer
// than came makes it abort the transfer.
std::size_t takeBody(char* data, std::size_t, std::size_t count, void* target) {
    auto& exchange = *static_cast<Exchange*>(target);
    if (exchange.sink.write({data, count})) return count;
    exchange.refused = true;
    return 0;
}

// libcurl also calls this while no data moves, so a stop is noticed during a wait. A result other
// than 0 aborts the transfer.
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
                          // Checked before appending, so the body may reach the limit exactly but
                          // never pass it.
                          if (response.body.size() + part.size() > kLargestBody) return false;
                          response.body.append(part);
                          return true;
                      },
                  .largestBody = kLargestBody,
                  .refusal = "the answer is too long"};
    HttpResponse answer = transfer(request, std::move(stop), sink);
    answer.body = std::move(response.body);
    // Part of a body that broke off is not handed out.
    if (!answer.error.empty()) answer.body.clear();
    return answer;
}

HttpResponse transfer(const HttpRequest& request, std::stop_token stop, BodySink& sink) {
    const Curl* const api = Curl::get();
    if (!api) return {.error = "the network library did not start"};
    const std::unique_ptr<CURL, decltype(api->easyCleanup)> handle(api->easyInit(), api->easyCleanup);
    CURL* curl = handle.get();
    if (!curl) return {.error = "the network library did not start"};

    // libcurl keeps the bare pointer to this list, so the list must outlive `easyPerform`.
    std::unique_ptr<curl_slist, decltype(api->slistFreeAll)> headers(nullptr, api->slistFreeAll);
    for (const std::string& header : request.headers) {
        if (header.find_first_of("\r\n") != std::string::npos) return {.error = "a header holds a line break"};
        // Appending returns the head of the list, so ownership is given up and taken back each
        // time.
        headers.reset(api->slistAppend(headers.release(), header.c_str()));
    }

    Exchange exchange{sink, stop};
    api->easySetopt(curl, CURLOPT_URL, request.url.c_str());
    api->easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    api->easySetopt(curl, CURLOPT_HTTPHEADER, headers.get());
    // Transfers run on threads of their own, where timeouts by signal would not do.
    api->easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    // 0.5 s becomes 500. To libcurl 0 means no limit, and anything under a millisecond is cut to
    // that.
    api->easySetopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    api->easySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectSeconds * 1000));
    api->easySetopt(curl, CURLOPT_WRITEFUNCTION, takeBody);
    api->easySetopt(curl, CURLOPT_WRITEDATA, &exchange);
    api->easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
    api->easySetopt(curl, CURLOPT_XFERINFOFUNCTION, followProgress);
    api->easySetopt(curl, CURLOPT_XFERINFODATA, &exchange);
    // Goes by the length that the server declares. A body without one can get past, which is why
    // the in-memory sink counts for itself.
    if (sink.largestBody > 0) {
        api->easySetopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(sink.largestBody));
    }
    if (request.method == HttpRequest::Method::Post) {
        // Not copied by libcurl; the caller's request must stay alive until `easyPerform` returns.
        api->easySetopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        // With the size given, a body may hold zero bytes.
        api->easySetopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    }

    const CURLcode code = api->easyPerform(curl);
    long status = 0;
    api->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // Tested before the general failure, since a refusal also ends in an error code. The status
    // that came is kept beside the error.
    if (exchange.refused || code == CURLE_FILESIZE_EXCEEDED) {
        return {.status = static_cast<int>(status), .error = sink.refusal};
    }
    // A stop ends here too. The status stays 0 even if one had arrived.
    if (code != CURLE_OK) return {.error = api->easyStrerror(code)};
    return {.status = static_cast<int>(status)};
}

}  // namespace engine
