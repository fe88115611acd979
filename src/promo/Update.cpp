#include "promo/Update.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/FileIO.h"
#include "base/Random.h"
#include "engine/files/Zip.h"
#include "promo/rules/Packs.h"
#include "promo/rules/Xxtea.h"

namespace promo {
namespace {

namespace fs = std::filesystem;

/// A pack on its way to its folder, deciphered. No game's name begins with ".", so none can meet it.
constexpr const char* kDeciphered = ".deciphered.zip";

/// The most that a rotation file holds: a number.
constexpr std::size_t kMaxRotationBytes = 4096;

/// A file of the module's folder, read whole: opened without following a link at its name, and without waiting on a
/// pipe. None when it is not there.
KeptConfig readOwnFile(const std::string& path, std::size_t maxBytes) {
    const int opened = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0 && errno == ENOENT) return {};
    if (opened < 0 && errno == ELOOP) return {.problem = path + " is a link, which is not followed"};
    if (opened < 0) return {.problem = fmt::format("cannot read {}: {}", path, std::strerror(errno))};
    std::string text;
    struct stat status {};
    bool whole = fstat(opened, &status) == 0 && S_ISREG(status.st_mode) &&
                 static_cast<std::uint64_t>(status.st_size) <= maxBytes;
    char chunk[1 << 14];
    while (whole) {
        const ssize_t count = ::read(opened, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            whole = count == 0;
            break;
        }
        text.append(chunk, static_cast<std::size_t>(count));
        whole = text.size() <= maxBytes;
    }
    ::close(opened);
    if (!whole) {
        return {.problem =
                    path + " is no plain file of at most " + std::to_string(maxBytes) + " bytes, or cannot be read"};
    }
    return {.text = std::move(text)};
}

void writeRotation(const std::string& path, const std::optional<int>& value) {
    if (value) (void)file::replace(path, std::to_string(*value), file::Sync::No);
}

/// Without the final "/", so that a link at the last name is never followed.
std::string withoutFinalSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

/// Bytes and files of the packs that the configuration names, but for `name`'s own: what a new one may add.
struct Use {
    std::uint64_t bytes = 0;
    int files = 0;
};

Use packsBeside(const std::string& packs, const std::set<std::string>& named, const std::string& name) {
    Use use;
    std::error_code error;
    for (const auto& pack : fs::directory_iterator(packs, error)) {
        const std::string game = pack.path().filename().string();
        if (game == name || !named.contains(game) || !pack.is_directory(error) || pack.is_symlink(error)) continue;
        for (auto entry = fs::recursive_directory_iterator(pack.path(), error);
             !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
            if (!entry->is_regular_file(error)) continue;
            use.bytes += entry->file_size(error);
            ++use.files;
        }
    }
    return use;
}

/// Deciphers and unpacks one arrived pack in place of the game's folder, whole or not at all.
Status install(const Job& job, const std::string& name, const std::set<std::string>& named) {
    const std::string incoming = job.folder + kIncomingFolder;
    const std::string packPath = incoming + name + ".zip";
    auto sealed = file::read(packPath, job.limits.packBytes);
    const std::string zip = sealed ? xxtea_decrypt(*sealed, job.key) : std::string();
    (void)file::remove(packPath);
    if (zip.empty()) return fail("--unitypushad-- decrypt file failed: {}", name);
    const std::string plain = incoming + kDeciphered;
    if (const Status written = file::writeNew(plain, zip); !written) {
        return fail("--unitypushad-- decrypt file failed: {}: {}", name, written.error());
    }
    // What the other packs leave of the room that all of them share.
    const Use beside = packsBeside(job.folder + kPacksFolder, named, name);
    PackLimits limits = job.limits;
    limits.unpackedBytes =
        std::min(limits.unpackedBytes, limits.allUnpackedBytes - std::min(beside.bytes, limits.allUnpackedBytes));
    limits.files = std::min(limits.files, limits.allFiles - std::min(beside.files, limits.allFiles));
    const Status unpacked = job.unpack(plain, job.folder + kPacksFolder + name, limits);
    (void)file::remove(plain);
    if (!unpacked) return fail("--unitypushad-- uncompress failed: {}: {}", name, unpacked.error());
    return {};
}

}  // namespace

KeptConfig readKeptConfig(const std::string& folder) {
    return readOwnFile(folder + kConfigFile, Config::kMaxBytes);
}

Status makeFolders(const std::string& folder) {
    for (const std::string& path : {folder, folder + kPacksFolder, folder + kIncomingFolder}) {
        if (const Status made = file::makePrivateFolder(withoutFinalSlash(path)); !made) return made;
    }
    return {};
}

void clearIncoming(const std::string& folder) {
    std::error_code error;
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(folder + kIncomingFolder, error)) left.push_back(entry.path());
    for (const fs::path& path : left) fs::remove_all(path, error);
}

void tidy(const std::string& folder, std::string_view configText) {
    clearIncoming(folder);
    std::error_code error;
    const std::set<std::string> named = namedGames(configText);
    const fs::path packs = folder + kPacksFolder;
    std::vector<fs::path> unnamed;
    for (const auto& entry : fs::directory_iterator(packs, error)) {
        if (!named.contains(entry.path().filename().string())) unnamed.push_back(entry.path());
    }
    // A link is removed itself; what it points to is never touched.
    for (const fs::path& path : unnamed) fs::remove_all(path, error);
}

Status unpackPack(const std::string& zipPath, const std::string& folder, const PackLimits& limits) {
    if (limits.files <= 0 || limits.unpackedBytes == 0) {
        return fail("the packs together would hold more than {} bytes in {} files", limits.allUnpackedBytes,
                    limits.allFiles);
    }
    auto zip = engine::ZipReader::open(
        zipPath, {.entries = static_cast<std::size_t>(limits.files), .totalBytes = limits.unpackedBytes});
    if (!zip) return zip.failure();
    return zip->extractTo(folder);
}

Outcome runJob(const Job& job, std::stop_token stop) {
    Outcome outcome;
    const auto say = [&](std::string text, bool always = false) { outcome.lines.push_back({always, std::move(text)}); };
    const auto keptText = [&] { return readKeptConfig(job.folder).text.value_or(std::string()); };

    if (job.kind == Job::Kind::Tidy) {
        tidy(job.folder, keptText());
        return outcome;
    }
    if (job.kind == Job::Kind::Update) {
        const std::set<std::string> named = namedGames(job.configText);
        for (const std::string& pack : job.packs) {
            if (stop.stop_requested()) return outcome;
            if (const Status installed = install(job, pack, named); !installed) {
                say(installed.error());
                tidy(job.folder, keptText());
                return outcome;
            }
        }
        if (stop.stop_requested()) return outcome;
        // Kept last, so that an update cut short is done again at the next start.
        if (const Status kept = file::replace(job.folder + kConfigFile, job.configText); !kept) {
            say("--unitypushad-- can not keep the configuration: " + kept.error(), true);
            tidy(job.folder, keptText());
            return outcome;
        }
        tidy(job.folder, job.configText);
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
    // One that cannot be read, or a link at its name, counts as none, and the plan's own takes its place.
    const auto keptRotation = [&](const std::string& path) -> std::optional<int> {
        const KeptConfig kept = readOwnFile(path, kMaxRotationBytes);
        if (!kept.problem.empty()) say("--unitypushad-- " + kept.problem, true);
        if (!kept.text) return std::nullopt;
        return readRotation(*kept.text);
    };
    files.always = keptRotation(alwaysPath);
    files.loop = keptRotation(loopPath);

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
    GameFilesResult lists = LoadGameFiles(*config, outcome.plan.showList, job.folder + kPacksFolder);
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
