#include <list>

#include "base/Log.h"
#include "core/config/Setting.h"
#include "engine/files/Files.h"
#include "engine/net/Download.h"
#include "promo/Promotion.h"

namespace promo {
namespace {

constexpr core::TextSetting kUrl{"promotion.url", ""};
/// The server enciphers under this key; it is no secret of the player's.
constexpr core::TextSetting kKey{"promotion.key", "qzrvtpwnk@62!"};
constexpr core::NumberSetting kVideoSeconds{"standin.video_seconds", 3, 0, 600};
constexpr float kTimeoutSeconds = 60;

/// Fetches through the engine's downloads, each held until it answers.
class EngineFetcher : public Fetcher {
public:
    void fetch(const std::string& url, std::size_t limit, Done done) override {
        start(url, {}, limit, std::move(done));
    }

    void fetchFile(const std::string& url, const std::string& path, std::size_t limit, Done done) override {
        start(url, path, limit, std::move(done));
    }

    void cancelAll() override { m_downloads.clear(); }

private:
    void start(const std::string& url, const std::string& path, std::size_t limit, Done done) {
        engine::Download& download = m_downloads.emplace_back();
        engine::DownloadRequest request;
        request.url = url;
        request.path = path;
        request.largestBytes = limit;
        request.timeoutSeconds = kTimeoutSeconds;
        download.start(std::move(request), [done = std::move(done)](const engine::DownloadResult& result) {
            done({.ok = result.succeeded(), .bytes = result.body, .error = result.error});
        });
    }

    // Finished downloads stay until the module goes; there are a handful a run.
    std::list<engine::Download> m_downloads;
};

/// Whether the address is one the module may fetch from: https, or plain http to this machine only.
bool isTrusted(const std::string& url) {
    if (url.starts_with("https://")) return true;
    for (const char* local : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
        const std::string prefix(local);
        if (url.starts_with(prefix) &&
            (url.size() == prefix.size() || url[prefix.size()] == ':' || url[prefix.size()] == '/')) {
            return true;
        }
    }
    return false;
}

}  // namespace

void installPromotion() {
    const std::string url = kUrl.get();
    if (url.empty()) return;
    if (!isTrusted(url)) {
        Log::warning("--unitypushad-- promotion.url must be https, or http to this machine: the promotion is off");
        return;
    }
    HvPushAd::install(std::make_unique<Promotion>(Promotion::Options{
        .url = url,
        .key = kKey.get(),
        .folder = engine::files::writablePath(),
        .videoSeconds = static_cast<float>(kVideoSeconds.get()),
        .fetcher = std::make_unique<EngineFetcher>(),
        .unpack = unpackPack,
    }));
}

}  // namespace promo
