#include "base/FileIO.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace file {
namespace {

constexpr mode_t kFileMode = 0600;
constexpr mode_t kFolderMode = 0700;

Failure systemFailure(std::string_view verb, const std::string& path) {
    const int cause = errno;
    if (cause == ELOOP) return fail("cannot {} {}: it is a symbolic link", verb, path);
    // What a pipe without a reader answers a writer that does not wait.
    if (cause == ENXIO) return fail("cannot {} {}: it is not a plain file", verb, path);
    return fail("cannot {} {}: {}", verb, path, std::generic_category().message(cause));
}

/// Closes the descriptor on leaving a scope.
struct Descriptor {
    int number;
    explicit Descriptor(int opened) : number(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) ::close(number);
    }
    /// Closes it now. False, with errno set, if that fails.
    bool close() { return ::close(std::exchange(number, -1)) == 0; }
};

/// Writes all of `bytes`; false, with errno set, if that fails.
bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        if (count == 0) {
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

/// Why a file that was opened for writing must not be written, if it must not: anything but a plain file, and a file
/// with another name elsewhere, which a write would change there too.
std::optional<std::string> unfitForWriting(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) return std::generic_category().message(errno);
    if (!S_ISREG(status.st_mode)) return "it is not a plain file";
    if (status.st_nlink > 1) return "it is a hard link";
    return std::nullopt;
}

/// Writes the bytes to the file that `open` gives with `flags`, never through a link and without waiting on a pipe.
/// The file is emptied only once it is known to be a plain file of one name.
Status writeOpened(const std::string& path, int flags, std::string_view bytes, Sync sync) {
    Descriptor file(::open(path.c_str(), flags | O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kFileMode));
    if (file.number < 0) return systemFailure("write", path);
    if (const auto unfit = unfitForWriting(file.number)) return fail("cannot write {}: {}", path, *unfit);
    const bool written = ftruncate(file.number, 0) == 0 && writeAll(file.number, bytes) &&
                         (sync == Sync::No || fsync(file.number) == 0) && file.close();
    if (!written) return systemFailure("write", path);
    return {};
}

/// Puts one plain file in another's place without the write to disk that some file systems start on a rename. The
/// file put aside is left at `from`.
bool exchange(const std::string& from, const std::string& to) {
    struct stat target {};
    if (lstat(to.c_str(), &target) != 0 || !S_ISREG(target.st_mode)) return false;
    return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0;
}

bool swapIn(const std::string& from, const std::string& to) {
    if (!exchange(from, to)) return false;
    unlink(from.c_str());
    return true;
}

/// Writes over a plain file that is this user's alone, never through a link and without waiting on a pipe. It is not
/// emptied first: emptying a file and filling it again makes some file systems write it to disk at once.
bool writeOver(const std::string& path, std::string_view bytes) {
    Descriptor file(::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (file.number < 0 || fstat(file.number, &status) != 0) return false;
    if (!S_ISREG(status.st_mode) || status.st_nlink != 1 || status.st_uid != geteuid() ||
        (status.st_mode & 07777) != kFileMode) {
        return false;
    }
    if (!writeAll(file.number, bytes)) return false;
    const auto size = static_cast<off_t>(bytes.size());
    return (status.st_size <= size || ftruncate(file.number, size) == 0) && file.close();
}

}  // namespace

bool exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

Result<std::string> read(const std::string& path, std::size_t limit) {
    // Without waiting, so that a planted pipe cannot stop the reader.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.number < 0) return systemFailure("read", path);
    struct stat status {};
    if (fstat(file.number, &status) != 0) return systemFailure("read", path);
    if (S_ISDIR(status.st_mode)) return fail("cannot read {}: it is a folder", path);
    if (!S_ISREG(status.st_mode)) return fail("cannot read {}: it is not a plain file", path);
    if (static_cast<std::uintmax_t>(status.st_size) > limit) return fail("{} is larger than {} bytes", path, limit);

    std::string bytes;
    char chunk[1 << 16];
    for (;;) {
        const ssize_t count = ::read(file.number, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return systemFailure("read", path);
        if (count == 0) return bytes;
        bytes.append(chunk, static_cast<std::size_t>(count));
        if (bytes.size() > limit) return fail("{} is larger than {} bytes", path, limit);
    }
}

Status write(const std::string& path, std::string_view bytes, Sync sync) {
    return writeOpened(path, O_CREAT, bytes, sync);
}

Status writeNew(const std::string& path, std::string_view bytes, Sync sync) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) return systemFailure("write", path);
    return writeOpened(path, O_CREAT | O_EXCL, bytes, sync);
}

Status replace(const std::string& path, std::string_view bytes, Sync sync) {
    const std::string temporary = path + ".tmp";
    Status status = writeNew(temporary, bytes, sync);
    if (status && sync == Sync::No && swapIn(temporary, path)) return status;
    if (status) status = rename(temporary, path);
    if (!status) unlink(temporary.c_str());
    return status;
}

Status replaceOften(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".tmp";
    Status status = writeOver(temporary, bytes) ? Status{} : writeNew(temporary, bytes, Sync::No);
    if (status && exchange(temporary, path)) return status;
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

Status makePrivateFolder(const std::string& path, const std::string& within) {
    const auto normal = [](const std::string& given) {
        std::filesystem::path normalised = std::filesystem::path(given).lexically_normal();
        // A closing "/" would make the last part's link be followed.
        if (normalised.has_parent_path() && !normalised.has_filename()) normalised = normalised.parent_path();
        return normalised;
    };
    const std::filesystem::path folder = normal(path);
    const std::filesystem::path top = within.empty() ? folder : normal(within);
    std::filesystem::path made;
    for (const auto& part : folder) {
        made /= part;
        if (part.empty() || part == "/" || part == "." || part == "..") continue;
        if (mkdir(made.c_str(), kFolderMode) != 0 && errno != EEXIST) return systemFailure("make the folder", made);
        const std::filesystem::path below = made.lexically_relative(top);
        struct stat status {};
        if (!below.empty() && below != "." && *below.begin() != ".." && lstat(made.c_str(), &status) == 0 &&
            S_ISLNK(status.st_mode)) {
            return fail("cannot use the folder {}: it is a symbolic link", made.string());
        }
    }
    // Opened without following a link, so that the rights of the folder itself are changed and none elsewhere.
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat status {};
    if (descriptor < 0 && lstat(folder.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        return fail("cannot use the folder {}: it is a symbolic link", folder.string());
    }
    if (descriptor < 0) return systemFailure("use the folder", folder);
    bool sound = fstat(descriptor, &status) == 0;
    if (sound && status.st_uid != geteuid()) {
        ::close(descriptor);
        return fail("cannot use the folder {}: it belongs to another user", folder.string());
    }
    if (sound && (status.st_mode & 077) != 0) sound = fchmod(descriptor, status.st_mode & 0700) == 0;
    const int error = errno;
    ::close(descriptor);
    if (!sound) {
        errno = error;
        return systemFailure("use the folder", folder);
    }
    return {};
}

Result<std::size_t> Appender::open(const std::string& path) {
    close();
    m_descriptor = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kFileMode);
    if (m_descriptor < 0) return systemFailure("write", path);
    m_path = path;
    if (const auto unfit = unfitForWriting(m_descriptor)) {
        close();
        return fail("cannot write {}: {}", path, *unfit);
    }
    struct stat status {};
    fstat(m_descriptor, &status);
    return static_cast<std::size_t>(status.st_size);
}

Status Appender::append(std::string_view bytes) {
    if (m_descriptor < 0) return fail("cannot write {}: it is not open", m_path);
    if (!writeAll(m_descriptor, bytes)) return systemFailure("write", m_path);
    return {};
}

void Appender::close() {
    if (m_descriptor >= 0) ::close(std::exchange(m_descriptor, -1));
}

}  // namespace file
