#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/Result.h"

/// Whole files by path. Bytes travel in strings; a failure names the path and the cause.
///
/// Nothing is ever written through a symbolic link: a write refuses one, and `replace` puts its file in the link's
/// place. What these functions create is for its owner alone: files 0600 and private folders 0700.
namespace file {

inline constexpr std::size_t kDefaultLimit = 256u << 20;

bool exists(const std::string& path);

/// Fails for a file of more than `limit` bytes.
Result<std::string> read(const std::string& path, std::size_t limit = kDefaultLimit);

/// Whether a write waits for the disk. Either way it survives the end of the process.
enum class Sync { No, Yes };

/// Creates or truncates the file. Fails if `path` is a symbolic link.
Status write(const std::string& path, std::string_view bytes, Sync sync = Sync::No);

/// Writes a file that did not exist: whatever is at `path`, a stale file or a planted link, is removed first, and the
/// new one is created exclusively. For temporaries.
Status writeNew(const std::string& path, std::string_view bytes, Sync sync = Sync::No);

/// Writes through `path` + ".tmp", so that the file is always either the old one or the whole new one.
/// A symbolic link at `path` is replaced, never followed.
Status replace(const std::string& path, std::string_view bytes, Sync sync = Sync::Yes);
/// As `replace` without waiting for the disk, for a small file written again after every move: the file that a write
/// puts aside stays as the next one's temporary, written over where it lies, so that the file system need not make
/// and drop a file each time. `path` + ".tmp" therefore holds the version before the last.
Status replaceOften(const std::string& path, std::string_view bytes);

/// Adds to the end of a file, creating it if need be. Refuses a symbolic link.
class Appender {
public:
    Appender() = default;
    Appender(const Appender&) = delete;
    Appender& operator=(const Appender&) = delete;
    ~Appender() { close(); }

    /// Opens the file at `path`, closing any other. Answers its size.
    Result<std::size_t> open(const std::string& path);
    bool isOpen() const { return m_descriptor >= 0; }
    /// Writes all of `bytes`, or fails.
    Status append(std::string_view bytes);
    void close();

private:
    int m_descriptor = -1;
    std::string m_path;
};

Status rename(const std::string& from, const std::string& to);

/// Succeeds when the file is gone, also if it never was there.
Status remove(const std::string& path);

/// Makes the folder and those above it.
Status makeFolder(const std::string& path);

/// The same, but the folders that it makes are 0700, and a folder that is there loses the rights of group and others.
/// Fails if `path` is anything but a folder of the user's. No part of `path` below `within`, a folder that holds it
/// and whose insides are the game's own, may be a symbolic link; above it links are followed, as the user may have
/// placed folders on another disk. Without `within`, only `path` itself may not be a link.
Status makePrivateFolder(const std::string& path, const std::string& within = {});

}  // namespace file
