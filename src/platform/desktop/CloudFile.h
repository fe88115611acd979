#pragma once

#include <cstdint>
#include <string>

#include "base/Result.h"

namespace platform::desktop {

/// A save in the cloud. Each upload has a higher revision than the one before.
struct CloudCopy {
    std::int64_t revision = 0;
    std::string metadata;
    std::string save;
};

/// The place of one save in a cloud folder that several installs may share. Revision, metadata and save lie in one
/// checked file, which is replaced in one step.
class CloudFile {
public:
    /// The place for the local file `savePath`. Fails for names that would lead out of `root`. Below `within`, which
    /// holds `root` or is `root`, no link is followed when a copy is written.
    static Result<CloudFile> locate(const std::string& root, const std::string& folder, const std::string& savePath,
                                    const std::string& within = {});

    bool exists() const;
    /// Fails for a copy that is missing or damaged.
    Result<CloudCopy> read() const;
    /// Whether there is something at the copy's place that is no whole copy: one that fails its check, or that cannot
    /// be read, such as a folder, a pipe, a device or a file too large for any save.
    bool isDamaged() const;
    /// Stores a copy and answers its revision. Unless forced, it fails when the present copy is damaged or newer than
    /// `knownRevision`. Forced, it takes the place of whatever is there; a folder is moved to "<name>.damaged".
    Result<std::int64_t> write(const std::string& metadata, const std::string& save, std::int64_t knownRevision,
                               bool force) const;
    /// Succeeds when no copy is left.
    Status remove() const;

private:
    std::string m_within;
    std::string m_folder;
    std::string m_path;
};

}  // namespace platform::desktop
