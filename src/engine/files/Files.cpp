/*
 * Locates the read-only assets near the program, and creates, checks and locks the one folder that
 * takes writes. Both places live in one process-wide record that the functions here share.
 * openWritableFolder has to succeed before writablePath leads into that folder; until then the
 * prefix is empty and a name comes back bare, relative to the working directory.
 */
#include "engine/files/Files.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "base/FileIO.h"

namespace engine::files {
namespace {

// Drops two parts from the program's path: /opt/game/bin/run gives /opt/game, then its
// share/zephyrnook if that exists, else /opt/game/assets. If the link cannot be read, the prefix
// is empty and the result is a relative path.
std::string findAssetFolder() {
    std::error_code error;
    const auto prefix = std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    const auto installed = prefix / "share/zephyrnook";
    return std::filesystem::exists(installed, error) ? installed : prefix / "assets";
}

struct Folders {
    std::string assets = findAssetFolder();
    std::string writable;
    int lock = -1;
};

// Never destroyed: the last save may be written while statics are.
Folders& folders() {
    static Folders& instance = *new Folders;
    return instance;
}

}  // namespace

void setAssetFolder(std::string folder) {
    folders().assets = std::move(folder);
}

std::string assetPath(std::string_view name) {
    return fmt::format("{}/{}", folders().assets, name);
}

bool hasAsset(std::string_view name) {
    // An empty name would ask about the asset folder itself.
    return !name.empty() && file::exists(assetPath(name));
}

Result<std::string> readAsset(std::string_view name) {
    return file::read(assetPath(name));
}

namespace {

/// `$<variable>/<application>` where the variable names an absolute path, as the desktop's base folders must be, or
/// else `~/<fallback>/<application>`.
std::string baseFolder(const char* variable, std::string_view fallback, std::string_view application) {
    const char* base = std::getenv(variable);
    if (base && *base == '/') return fmt::format("{}/{}", base, application);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/{}/{}", home ? home : ".", fallback, application);
}

}  // namespace

std::string defaultWritableFolder(std::string_view application) {
    return baseFolder("XDG_DATA_HOME", ".local/share", application);
}

std::string defaultCacheFolder(std::string_view application) {
    return baseFolder("XDG_CACHE_HOME", ".cache", application);
}

Status openWritableFolder(const std::string& folder) {
    const std::string writable = folder.ends_with('/') ? folder : folder + '/';
    if (folders().lock >= 0 && folders().writable == writable) return {};
    // A flock belongs to the open file, so our own old lock would refuse the same folder reached
    // under another spelling. It is released first.
    if (folders().lock >= 0) close(std::exchange(folders().lock, -1));
    if (Status made = file::makePrivateFolder(folder); !made) return made;
    // A folder cannot be opened for writing, so access asks that question. Whichever call fails
    // leaves errno for the message below.
    const int lock = access(folder.c_str(), W_OK | X_OK) == 0 ? open(folder.c_str(), O_RDONLY | O_CLOEXEC) : -1;
    if (lock < 0) return fail("cannot write to {}: {}", folder, std::generic_category().message(errno));
    // Only a lock held elsewhere turns the folder down; if flock fails for another reason, the
    // folder is used without a lock.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock);
        return fail("another copy of the game is already using {}", folder);
    }
    folders().lock = lock;
    folders().writable = writable;
    return {};
}

std::string writablePath(std::string_view name) {
    return folders().writable + std::string(name);
}

}  // namespace engine::files
