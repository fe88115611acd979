#include "base/FileIO.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace file {
namespace {

struct Closer {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using Stream = std::unique_ptr<std::FILE, Closer>;

Failure systemFailure(std::string_view verb, const std::string& path) {
    return fail("cannot {} {}: {}", verb, path, std::generic_category().message(errno));
}

/// Puts one plain file in another's place without the write to disk that some file systems start on a rename.
bool swapIn(const std::string& from, const std::string& to) {
    struct stat target {};
    if (lstat(to.c_str(), &target) != 0 || !S_ISREG(target.st_mode)) return false;
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) != 0) return false;
    unlink(from.c_str());
    return true;
}

}  // namespace

bool exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

Result<std::string> read(const std::string& path, std::size_t limit) {
    const Stream stream(std::fopen(path.c_str(), "rbe"));
    if (!stream) return systemFailure("read", path);

    std::string bytes;
    char chunk[1 << 16];
    while (const std::size_t count = std::fread(chunk, 1, sizeof chunk, stream.get())) {
        bytes.append(chunk, count);
        if (bytes.size() > limit) return fail("{} is larger than {} bytes", path, limit);
    }
    if (std::ferror(stream.get())) return systemFailure("read", path);
    return bytes;
}

Status write(const std::string& path, std::string_view bytes, Sync sync) {
    Stream stream(std::fopen(path.c_str(), "wbe"));
    const bool written = stream && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1) &&
                         std::fflush(stream.get()) == 0 && (sync == Sync::No || fsync(fileno(stream.get())) == 0) &&
                         std::fclose(stream.release()) == 0;
    if (!written) return systemFailure("write", path);
    return {};
}

Status replace(const std::string& path, std::string_view bytes, Sync sync) {
    const std::string temporary = path + ".tmp";
    Status status = write(temporary, bytes, sync);
    if (status && sync == Sync::No && swapIn(temporary, path)) return status;
    if (status) status = rename(temporary, path);
    if (!status) unlink(temporary.c_str());
    return status;
}

Status rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return systemFailure("replace", to);
    return {};
}

Status remove(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) return systemFailure("remove", path);
    return {};
}

Status makeFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) return fail("cannot make the folder {}: {}", path, error.message());
    return {};
}

}  // namespace file
