#include "promo/Update.h"

#include <filesystem>

#include "base/FileIO.h"
#include "base/Random.h"
#include "engine/files/Zip.h"
#include "promo/rules/Xxtea.h"

namespace promo {
namespace {

std::string readIfThere(const std::string& path) {
    if (!file::exists(path)) return {};
    auto text = file::read(path, 4096);
    return text ? *text : std::string();
}

void writeRotation(const std::string& path, const std::optional<int>& value) {
    if (value) (void)file::write(path, std::to_string(*value));
}

/// Deciphers and unpacks one arrived pack in place of the game's folder, whole or not at all.
Status install(const Job& job, const std::string& packPath) {
    const std::string name = std::filesystem::path(packPath).stem().string();
    auto sealed = file::read(packPath, job.limits.packBytes);
    const std::string zip = sealed ? xxtea_decrypt(*sealed, job.key) : std::string();
    (void)file::remove(packPath);
    if (zip.empty()) return fail("--unitypushad-- decrypt file failed: {}", name);
    const std::string plain = job.folder + name + "_de.zip";
    if (const Status written = file::write(plain, zip); !written) {
        return fail("--unitypushad-- decrypt file failed: {}: {}", name, written.error());
    }
    const Status unpacked = job.unpack(plain, job.folder + name, job.limits);
    (void)file::remove(plain);
    if (!unpacked) return fail("--unitypushad-- uncompress failed: {}: {}", name, unpacked.error());
    return {};
}

}  // namespace

Status unpackPack(const std::string& zipPath, const std::string& folder, const PackLimits& limits) {
    auto zip = engine::ZipReader::open(
        zipPath, {.entries = static_cast<std::size_t>(limits.files), .totalBytes = limits.unpackedBytes});
    if (!zip) return zip.failure();
    return zip->extractTo(folder);
}

Outcome runJob(const Job& job, std::stop_token stop) {
    Outcome outcome;
    const auto say = [&](std::string text, bool always = false) { outcome.lines.push_back({always, std::move(text)}); };

    if (job.kind == Job::Kind::Update) {
        for (const std::string& pack : job.packs) {
            if (stop.stop_requested()) return outcome;
            if (const Status installed = install(job, pack); !installed) {
                say(installed.error());
                return outcome;
            }
        }
        if (stop.stop_requested()) return outcome;
        // Kept last, so that an update cut short is done again at the next start.
        if (const Status kept = file::replace(job.folder + kConfigFile, job.configText); !kept) {
            say("--unitypushad-- can not keep the configuration: " + kept.error(), true);
            return outcome;
        }
    }

    auto config = Config::load(job.configText, outcome.base);
    if (!config) {
        if (!config.error().empty()) say(config.error());
        say("--unitypushad-- LoadConfig failed");
        return outcome;
    }
    outcome.configText = job.configText;

    Rotation files;
    const std::string alwaysPath = job.folder + kAlwaysShowFile;
    const std::string loopPath = job.folder + kLoopShowFile;
    if (file::exists(alwaysPath)) files.always = readRotation(readIfThere(alwaysPath));
    if (file::exists(loopPath)) files.loop = readRotation(readIfThere(loopPath));

    // Every list has the places that the configuration gives. A list made shorter by installed games would
    // otherwise leave fewer places for the next, until one game is shown again and again.
    ShowPlan current = job.current;
    current.showNumber = outcome.base.showNumber;
    Random random(job.seed);
    outcome.plan = GenRandShow(*config, current, job.installed, random, files);
    writeRotation(alwaysPath, outcome.plan.write.always);
    writeRotation(loopPath, outcome.plan.write.loop);
    if (!outcome.plan.ok) {
        say(outcome.plan.message, outcome.plan.messageAlways);
        say("--unitypushad-- GenRandShow failed");
        return outcome;
    }

    say("--unitypushad-- LoadGameFiles", true);
    GameFilesResult lists = LoadGameFiles(*config, outcome.plan.showList, job.folder);
    if (!lists.ok) {
        say(lists.message);
        say("--unitypushad-- LoadGameFiles failed");
        return outcome;
    }
    outcome.files = std::move(lists.files);
    outcome.ready = true;
    return outcome;
}

}  // namespace promo
