#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/Result.h"

/// Whole files by path. Bytes travel in strings; a failure names the path and the cause.
namespace file {

inline constexpr std::size_t kDefaultLimit = 256u << 20;

bool exists(const std::string& path);

/// Fails for a file of more than `limit` bytes.
Result<std::string> read(const std::string& path, std::size_t limit = kDefaultLimit);

/// Whether a write waits for the disk. Either way it survives the end of the process.
enum class Sync { No, Yes };

Status write(const std::string& path, std::string_view bytes, Sync sync = Sync::No);

/// Writes through `path` + ".tmp", so that the file is always either the old one or the whole new one.
Status replace(const std::string& path, std::string_view bytes, Sync sync = Sync::Yes);

Status rename(const std::string& from, const std::string& to);

/// Succeeds when the file is gone, also if it never was there.
Status remove(const std::string& path);

/// Makes the folder and those above it.
Status makeFolder(const std::string& path);

}  // namespace file
