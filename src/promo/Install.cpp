/*
 * Decides at start-up whether the promotion runs, and builds it with its settings, folder, fetcher
 * and unpacker. An empty or refused server address removes the module's folder and installs
 * nothing; a folder that cannot be made also ends the installation. The fetcher turns each request
 * into an engine download that it owns, and passes the result to the caller's callback.
 */
#include <filesystem>
#include <list>
#include <system_error>

#include "base/Log.h"
#include "base/Printable.h"
#include "core/config/Setting.h"
#include "engine/files/Files.h"
#include "engine/net/Download.h"
#include "promo/Promotion.h"
#include "promo/rules/Address.h"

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
    // No path is given here: the caller takes the content from the answer's bytes, as the
    // configuration's reader does.
    void fetch(const std::string& url, std::size_t limit, Done done) override {
        start(url, {}, limit, std::move(done));
    }

    void fetchFile(const std::string& url, const std::string& path, std::size_t limit, Done done) override {
        start(url, path, limit, std::move(done));
    }

    void cancelAll() override { m_downloads.clear(); }

private:
    void start(const std::string& url, const std::string& path, std::size_t limit, Done done) {
        // A list keeps its elements where they are as it grows, so downloads already running are
        // not moved when another is added.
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

/// Removes the module's folder, a link there only as a link.
void removeFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    if (error) Log::warning("--unitypushad-- cannot remove {}: {}", printable(folder, kLongestLine), error.message());
}

}  // namespace

void installPromotion() {
    const std::string url = kUrl.get();
    // Kept without a final slash, because with one the system would look through a link at this
    // place instead of at the link itself.
    const std::string folder = engine::files::writablePath(kFolder);
    // With the promotion off, nothing of it stays behind.
    if (url.empty()) {
        std::error_code ignored;
        // symlink_status does not follow links, so a link whose target is gone is still found and
        // removed.
        if (std::filesystem::exists(std::filesystem::symlink_status(folder, ignored))) removeFolder(folder);
        return;
    }
    if (const Status trusted = checkServerAddress(url); !trusted) {
        Log::warning(
            "--unitypushad-- promotion.url must be https, or http to this machine, with no user part ({}): "
            "the promotion is off",
            printable(trusted.error(), kLongestLine));
        removeFolder(folder);
        return;
    }
    if (const Status made = makeFolders(folder + "/"); !made) {
        Log::warning("--unitypushad-- {}: the promotion is off", printable(made.error(), kLongestLine));
        return;
    }
    // The folder gets its final slash here, since the module appends file and folder names to it
    // directly.
    HvPushAd::install(std::make_unique<Promotion>(Promotion::Options{
        .url = url,
        .key = kKey.get(),
        .folder = folder + "/",
        .videoSeconds = static_cast<float>(kVideoSeconds.get()),
        .fetcher = std::make_unique<EngineFetcher>(),
        .unpack = unpackPack,
    }));
}

}  // namespace promo
