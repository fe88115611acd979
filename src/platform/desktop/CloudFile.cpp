#include "platform/desktop/CloudFile.h"

#include <algorithm>
#include <sstream>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Clock.h"
#include "base/FileIO.h"
#include "base/Hash.h"

namespace platform::desktop {
namespace {

/// Keeps other installs from uploading between our look at the revision and our write.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder) : m_descriptor(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (m_descriptor >= 0) flock(m_descriptor, LOCK_EX);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() {
        if (m_descriptor >= 0) close(m_descriptor);
    }

private:
    int m_descriptor;
};

/// Twice the largest save that the game reads; anything larger is no copy that it made.
constexpr std::size_t kLargestCopy = 32u << 20;

bool isPlainName(const std::string& name) {
    return !name.empty() && !name.starts_with('.') && name.find_first_of(std::string("/\0", 2)) == std::string::npos;
}

std::uint64_t checksum(std::string_view bytes) {
    return fnv1a(bytes);
}

/// A line with the checksum of the rest, a line with the revision and the metadata's length, the metadata, the save.
std::string encode(const CloudCopy& copy) {
    const std::string body = fmt::format("{} {}\n", copy.revision, copy.metadata.size()) + copy.metadata + copy.save;
    return fmt::format("{}\n", checksum(body)) + body;
}

std::optional<CloudCopy> decode(const std::string& bytes) {
    std::istringstream header(bytes);
    std::uint64_t sum = 0;
    std::size_t length = 0;
    CloudCopy copy;
    if (!(header >> sum >> copy.revision >> length) || header.get() != '\n') return std::nullopt;

    const auto start = static_cast<std::size_t>(header.tellg());
    copy.metadata = bytes.substr(start, length);
    copy.save = bytes.substr(start + copy.metadata.size());
    return encode(copy) == bytes ? std::optional(copy) : std::nullopt;
}

}  // namespace

Result<CloudFile> CloudFile::locate(const std::string& root, const std::string& folder, const std::string& savePath,
                                    const std::string& within) {
    const std::string name = savePath.substr(savePath.rfind('/') + 1);
    if (!isPlainName(folder) || !isPlainName(name)) return fail("\"{}/{}\" is no place in the cloud", folder, name);
    CloudFile place;
    place.m_within = within.empty() ? root : within;
    place.m_folder = root + "/" + folder;
    place.m_path = place.m_folder + "/" + name + ".cloud";
    return place;
}

bool CloudFile::exists() const {
    return file::exists(m_path);
}

Result<CloudCopy> CloudFile::read() const {
    const auto bytes = file::read(m_path, kLargestCopy);
    if (!bytes) return bytes.failure();
    if (auto copy = decode(*bytes)) return std::move(*copy);
    return fail("{} is damaged", m_path);
}

bool CloudFile::isDamaged() const {
    struct stat status {};
    if (stat(m_path.c_str(), &status) != 0) return false;
    const auto bytes = file::read(m_path, kLargestCopy);
    return !bytes || !decode(*bytes);
}

Result<std::int64_t> CloudFile::write(const std::string& metadata, const std::string& save, std::int64_t knownRevision,
                                      bool force) const {
    if (const Status made = file::makePrivateFolder(m_folder, m_within); !made) return made.failure();
    const FolderLock lock(m_folder);

    const Result<CloudCopy> present = exists() ? read() : CloudCopy();
    if (!force && !present) return present.failure();
    if (!force && present->revision > knownRevision) return fail("the cloud copy is newer");

    // A folder cannot be replaced in one step, so one in the copy's place is put beside it.
    struct stat status {};
    if (force && lstat(m_path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
        const std::string aside = m_path + ".damaged";
        if (const Status removed = file::remove(aside); !removed) return removed.failure();
        if (const Status moved = file::rename(m_path, aside); !moved) return moved.failure();
    }
    // Following the clock keeps revisions rising even after a copy was deleted.
    const std::int64_t revision = std::max({present ? present->revision : 0, knownRevision, Clock::nowMillis()}) + 1;
    if (const Status written = file::replace(m_path, encode({revision, metadata, save})); !written) {
        return written.failure();
    }
    return revision;
}

Status CloudFile::remove() const {
    return file::remove(m_path);
}

}  // namespace platform::desktop
